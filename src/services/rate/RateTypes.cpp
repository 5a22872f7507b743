// The rate-us classes that live in headers only; including them here registers their types for content.
#include "services/rate/RateExampleController.h"
#include "services/rate/RateSettings.h"
#include "services/rate/iOSReviewRequest.h"
