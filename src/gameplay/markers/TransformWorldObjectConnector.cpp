#include "gameplay/markers/TransformWorldObjectConnector.h"

// Registers the class for content.
