#include "engine/bundled.h"

#include "engine/tableimage.h"

// What namelist_resource.S and nametable_image.S embed with .incbin.
extern "C" const char quillora_namelist_begin[];
extern "C" const char quillora_namelist_end[];
extern "C" const char quillora_nametable_image_begin[];
extern "C" const char quillora_nametable_image_end[];

namespace quillora {

std::string_view bundledTableImage()
{
    const auto size
        = static_cast<std::size_t>(quillora_nametable_image_end - quillora_nametable_image_begin);
    return {quillora_nametable_image_begin, size};
}

std::string_view bundledNameList()
{
    const auto size = static_cast<std::size_t>(quillora_namelist_end - quillora_namelist_begin);
    return {quillora_namelist_begin, size};
}

const NameTable &bundledNameTable()
{
    static const NameTable table = [] {
        const std::string_view list = bundledNameList();
        if (auto fromImage = tableFromImage(bundledTableImage(), list))
            return *fromImage;
        // An image this build cannot read (it makes its own, so this does not happen): the
        // list itself still gives the same table, a few milliseconds later.
        return parseNameList(std::string(list));
    }();
    return table;
}

} // namespace quillora
