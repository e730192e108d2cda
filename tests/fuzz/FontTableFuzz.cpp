// The font table "fonts.plist" and the font files it names. The input is the table's text, a NUL byte,
// then the bytes of "face.ttf" beside it in the package. Every name is looked up, laid out and drawn
// through the table; what is drawn is a picture of exactly its size.
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/text/FontTable.h"
#include "fuzz/FuzzTarget.h"
#include "support/TempDir.h"

namespace {

// Latin words, a line break, Japanese and a malformed byte.
const char kText[] = "Ab 12 b\nA\xE6\x97\xA5\xE6\x9C\xAC \xC3\xA9\xFF";

void layOutAndDraw(const char* fontName, float fontSize, float wrapWidth) {
    eng::TextLayout layout;
    if (!eng::Font::layoutText(kText, fontName, fontSize, wrapWidth, layout)) {
        VULD_FUZZ_CHECK(FontTable, layout.lines.empty());
        return;
    }
    VULD_FUZZ_CHECK(FontTable, layout.width >= 0 && layout.height >= 0);
    eng::TextRenderStyle style;
    style.pictureWidth = layout.width + 4;
    style.pictureHeight = layout.height + 4;
    style.padding = 2;
    style.outline = fontSize > 12.0f ? 1 : 0;
    style.hAlign = eng::TextHAlignment::Center;
    std::vector<uint8_t> rgba;
    if (eng::Font::renderText(layout, style, rgba))
        VULD_FUZZ_CHECK(FontTable, rgba.size() == static_cast<std::size_t>(style.pictureWidth) *
                                                      static_cast<std::size_t>(style.pictureHeight) * 4);
    eng::measureText(kText, fontName, fontSize, wrapWidth);
}

}  // namespace

VULD_FUZZ_TARGET(FontTable) {
    eng::LogCapture quiet;
    const char* text = reinterpret_cast<const char*>(data);
    const void* nul = size ? std::memchr(text, '\0', size) : nullptr;
    const std::size_t tableLength = nul ? static_cast<const char*>(nul) - text : size;
    testsupport::TempDir package;
    package.write("fonts.plist", std::string(text, tableLength));
    if (nul) package.write("face.ttf", std::string(text + tableLength + 1, size - tableLength - 1));

    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::vector<std::string> savedPaths = files->getSearchPaths();
    files->purgeCachedEntries();
    files->setSearchPaths({package.path()});
    eng::FontTable::destroyInstance();
    eng::Font::purge();
    {
        eng::FontTable* table = eng::FontTable::getInstance();
        table->load(eng::FontTable::kTableFile);
        for (const char* name : {"Arial", "face", "default", "fallback", "Helvetica-Bold", ""}) {
            table->hasFont(name);
            table->fileForFont(name);
            layOutAndDraw(name, 18.0f, 0.0f);
            layOutAndDraw(name, 9.0f, 40.0f);
        }
        table->fallbackFile();
        eng::AutoreleasePool::getInstance()->drain();
    }
    eng::FontTable::destroyInstance();
    eng::Font::purge();
    files->purgeCachedEntries();
    files->setSearchPaths(savedPaths);
    return 0;
}
