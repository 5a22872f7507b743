#include "gameplay/markers/TransformWorldObjectConnectorUiElement.h"

// Registers the class for content.
