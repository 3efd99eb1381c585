/*
 * Fetches the name-list text resource on the first names() call and caches it, empty when the
 * resource is missing; release() frees that text but leaves fetched set, so later calls return it
 * empty.
 */
#include "engine/names.h"

#include "engine/resources.h"

namespace quillora::names {

namespace {

struct Cache
{
    std::string text;
    bool fetched = false;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

} // namespace

const std::string &names()
{
    Cache &c = cache();
    if (!c.fetched) {
        const auto resource = resources::find(resources::kTextType, resources::kNameListId);
        c.text = resource ? std::string(*resource) : std::string();
        c.fetched = true;
    }
    return c.text;
}

void release()
{
    std::string().swap(cache().text);
}

} // namespace quillora::names
