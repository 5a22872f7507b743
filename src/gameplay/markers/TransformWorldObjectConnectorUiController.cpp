#include "gameplay/markers/TransformWorldObjectConnectorUiController.h"

// Registers the class for content.
