/*
 * Checks that a picture's size can be read from the header bytes of a PNG or JPEG, and that
 * decoding refuses pictures above a limit. PNG bytes come from a real save and JPEG bytes are put
 * together marker by marker; both are then cut or altered to reach the edge cases.
 */
#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "engine/render/Texture.h"
#include "support/TemporaryFolder.h"

namespace {

using engine::Texture;
using engine::Vector2Int;

std::string PngOf(Vector2Int size) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "picture.png";
    Texture(size, {10, 20, 30, 255}).SavePng(file);
    return engine::ReadFile(file);
}

/// A JPEG segment: its marker and what follows the length.
std::string Segment(char marker, const std::string& content) {
    // The length counts its own two bytes but not the marker, and is stored high byte first: the
    // content "xx" gives 00 04.
    const auto length = content.size() + 2;
    return std::string{'\xff', marker, char(length >> 8), char(length & 0xff)} + content;
}

/// The frame header of a picture of this size, with one component.
std::string Frame(char marker, Vector2Int size) {
    return Segment(marker,
                   std::string{8, char(size.y >> 8), char(size.y), char(size.x >> 8), char(size.x), 1, 1, '\x11', 0});
}

}  // namespace

TEST(TextureTest, TheSizeIsReadFromTheHeaderAlone) {
    const std::string start = "\xff\xd8";
    const auto png = PngOf({7, 3});
    std::string wide = png;
    // The width fills bytes 16 to 19 of a PNG and the height bytes 20 to 23, so 24 bytes are
    // enough and 23 are not. This width is one more than a 32-bit int holds.
    wide.replace(16, 4, "\x80\x00\x00\x00", 4);
    std::string flat = png;
    flat.replace(20, 4, std::string(4, '\0'));

    // In the case with 65459 fillers, a reader that took the FF C0 after FF 01 for a length would
    // skip 65472 bytes. That is the 13 of the first frame plus the fillers, so it would land on
    // the 5 x 6 frame.
    const struct {
        const char* name;
        std::string bytes;
        std::optional<Vector2Int> size;
    } cases[] = {
        {"a PNG", png, Vector2Int(7, 3)},
        {"a PNG cut after its header", png.substr(0, 24), Vector2Int(7, 3)},
        {"a PNG cut inside its header", png.substr(0, 23), std::nullopt},
        {"a PNG wider than a number holds", wide, std::nullopt},
        {"a PNG without height", flat, std::nullopt},
        {"the sample JPEG", engine::ReadFile(engine::AssetPath("server/bubblebounce-icon.jpg")), Vector2Int(512)},
        {"a progressive JPEG behind a thumbnail that names another size",
         start + Segment('\xe1', "Exif" + Frame('\xc0', {9000, 9000})) + Frame('\xc2', {16000, 12000}),
         Vector2Int(16000, 12000)},
        {"tables, fill bytes, then the frame", start + Segment('\xc4', "xx") + "\xff\xff" + Frame('\xc1', {5, 6}),
         Vector2Int(5, 6)},
        {"a marker without a length, before a frame that a length would skip",
         start + "\xff\x01" + Frame('\xc0', {16000, 16000}) + std::string(65459, 'x') + Frame('\xc0', {5, 6}),
         Vector2Int(16000)},
        {"the data before any frame", start + Segment('\xda', "xx") + Frame('\xc0', {5, 6}), std::nullopt},
        {"a JPEG whose height comes later", start + Frame('\xc0', {5, 0}), std::nullopt},
        {"a segment that runs past the end", start + Segment('\xe0', "xx").substr(0, 5), std::nullopt},
        {"neither", "GIF89a", std::nullopt},
    };
    for (const auto& test : cases) EXPECT_EQ(Texture::SizeOf(test.bytes), test.size) << test.name;
}

TEST(TextureTest, APictureLargerThanAllowedIsNotDecoded) {
    const auto png = PngOf({7, 3});
    // One pixel too many on either side is refused, while a limit equal to the size lets the
    // picture through.
    EXPECT_FALSE(Texture::Decode(png, {6, 3}));
    EXPECT_FALSE(Texture::Decode(png, {7, 2}));
    const auto decoded = Texture::Decode(png, {7, 3});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size, Vector2Int(7, 3));
    EXPECT_EQ(decoded->At(6, 2), engine::Color32(10, 20, 30, 255));
}
