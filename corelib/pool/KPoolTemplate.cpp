/*
 * Turns a group's templates into pools that share one policy copy, and later destroys each pool by
 * its template's current name.
 */
#include "corelib/pool/KPoolTemplate.h"

#include "corelib/pool/KPool.h"

namespace nx::corelib {

void KPoolTemplate::Init() {
    auto shared = std::make_shared<KPoolPolicy>(policy);
    for (const auto& t : templates)
        if (engine::Object* o = t.Get()) KPool::CreateTemplatePool(*o, shared);
}

void KPoolTemplate::Destroy() {
    for (const auto& t : templates)
        if (engine::Object* o = t.Get()) KPool::DestroyTemplatePool(o->name());
}

}  // namespace nx::corelib
