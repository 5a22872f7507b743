#include "gameplay/markers/WorldObjectConnectorTransformTarget.h"

// Registers the class for content.
