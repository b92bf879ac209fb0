/*
 * Asks fontconfig once, at construction, for the installed fonts sorted by how well they suit a
 * bold pattern, and keeps that sorted list for as long as the object lives. Each lookup then walks
 * the list from the front, so the order fixed at construction decides which font supplies a
 * character. When fontconfig yields nothing, lookups find nothing and the caller has to cope
 * without a fallback.
 */
#include "engine/canvas/text/FontFallbacks.h"

#include <fontconfig/fontconfig.h>

#include "engine/Log.h"

namespace engine {
namespace {

/// Bold, like the game's own, where there is a bold one. The distance fields draw outlines only, so a colour emoji
/// font, which holds pictures, cannot stand in; Symbola's emoji are outlines, in one colour.
constexpr struct {
    const char* family;
    const char* package;
} Preferred[] = {
    {"Noto Sans", "fonts-noto-core"},
    {"Noto Sans CJK JP", "fonts-noto-cjk"},
    {"Symbola", "fonts-symbola"},
};

const FcChar8* Text(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// A property that the font does not state counts as not set.
bool IsSet(FcPattern* font, const char* property) {
    FcBool value = FcFalse;
    return FcPatternGetBool(font, property, 0, &value) == FcResultMatch && value;
}

}  // namespace

struct FontFallbacks::Catalogue {
    // Either pointer is still null when fontconfig failed part of the way.
    ~Catalogue() {
        if (fonts) FcFontSetDestroy(fonts);
        if (config) FcConfigDestroy(config);
    }

    FcConfig* config = nullptr;
    FcFontSet* fonts = nullptr;
};

FontFallbacks::FontFallbacks() : catalogue(std::make_unique<Catalogue>()) {
    catalogue->config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = catalogue->config ? FcPatternCreate() : nullptr;
    if (pattern) {
        for (const auto& [family, package] : Preferred) FcPatternAddString(pattern, FC_FAMILY, Text(family));
        FcPatternAddString(pattern, FC_FAMILY, Text("sans-serif"));
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
        // Fontconfig expects both substitutions to be applied to a pattern before it is sorted
        // against.
        FcConfigSubstitute(catalogue->config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultMatch;
        // FcTrue trims fonts that add no characters to those before them, which keeps the walk in
        // Find short.
        catalogue->fonts = FcFontSort(catalogue->config, pattern, FcTrue, nullptr, &result);
        FcPatternDestroy(pattern);
    }
    if (!catalogue->fonts || catalogue->fonts->nfont == 0) {
        Log::Warning("Fontconfig finds no fonts: characters that the game's font lacks show as boxes");
        return;
    }

    for (const auto& [family, package] : Preferred) {
        bool isInstalled = false;
        for (int i = 0; i < catalogue->fonts->nfont && !isInstalled; ++i) {
            FcChar8* name = nullptr;
            // A font can carry several family names, for instance one per language, so each is
            // compared.
            for (int n = 0; FcPatternGetString(catalogue->fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
                isInstalled |= FcStrCmpIgnoreCase(name, Text(family)) == 0;
        }
        if (!isInstalled) {
            Log::Warning(
                "The fallback font {} is not installed (Debian's {}): characters that only it has show as boxes",
                family, package);
        }
    }
}

// Defined here because the unique_ptr can only delete Catalogue where that type is complete.
FontFallbacks::~FontFallbacks() = default;

std::optional<FontFile> FontFallbacks::Find(char32_t character) const {
    if (!catalogue->fonts) return std::nullopt;
    for (int i = 0; i < catalogue->fonts->nfont; ++i) {
        FcPattern* font = catalogue->fonts->fonts[i];
        FcCharSet* characters = nullptr;
        FcChar8* path = nullptr;
        int index = 0;
        if (!IsSet(font, FC_OUTLINE) || IsSet(font, FC_COLOR)) continue;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) continue;
        if (!FcCharSetHasChar(characters, character)) continue;
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) continue;
        // The index stays 0 when the font does not state one.
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        // The path belongs to fontconfig's pattern; FontFile takes a copy of it.
        return FontFile{reinterpret_cast<const char*>(path), index};
    }
    return std::nullopt;
}

}  // namespace engine
