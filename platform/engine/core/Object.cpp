#include "engine/core/Object.h"

#include "engine/core/Immortal.h"

namespace engine {
namespace {

std::vector<Object*>& abandonedObjects() { return immortal<std::vector<Object*>, Object>(); }

}  // namespace

void Object::abandon(Object* object) {
    if (!std::exchange(object->abandoned_, true)) abandonedObjects().push_back(object);
}

void Object::collect() {
    // Freeing an object abandons what it held, so the list grows while it is walked.
    auto& objects = abandonedObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        Object* object = objects[i];
        if (object->holders_ > 0) {
            object->abandoned_ = false;
        } else {
            object->endLife();
            delete object;
        }
    }
    objects.clear();
}

}  // namespace engine
