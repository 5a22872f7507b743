#pragma once

#include "meta/resources/ResourceSingleton.h"

namespace game {

// A store of one kind of player resource: values of type A are added to it or removed from it.
template <class U, class A>
class ResourceHandler : public ResourceSingleton<U> {
public:
    virtual void AddResource(A value) = 0;
    virtual void RemoveResource(A value) = 0;
};

}  // namespace game
