#pragma once

#include <vector>

#include "meta/skins/SkinInfo.h"

namespace game {

// The element that dresses a part: the first of the look with the part's slot; null when the look has none.
template <class Element>
const Element* FindSkinElement(const std::vector<Element>& elements, SkinType slot) {
    for (const Element& element : elements)
        if (element.Type == slot) return &element;
    return nullptr;
}

}  // namespace game
