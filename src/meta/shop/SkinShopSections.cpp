// The sections and buttons are templates written in their headers; this unit gives the concrete kinds their one
// type registration, so content can name them.
#include "meta/shop/SkinShopSections.h"
