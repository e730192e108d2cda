/*
 * Finds which listed resource files are absent and draws the progress bar of their download. The
 * check reads an XML list and fills a vector of relative paths. The two bar functions work as a
 * pair: the first creates the bar and its timer, the second finds the timer and the count label by
 * tag on each update.
 */
#include "Game/View/Login/HResourceFileList.h"

#include <tinyxml2.h>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Update/FileHelpers.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ProgressTimer.h"

bool getMissingResources(const std::vector<const char*>& directories, std::vector<std::string>& missing) {
    // Cleared first, so each early return leaves an empty list and no result of an earlier call.
    missing.clear();
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string text = files->getStringFromFile("files.xml");
    if (text.empty()) {
        eng::log("read files.xml error");
        return false;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        eng::log("read files.xml error: %s", document.ErrorStr());
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) {
        eng::log("read files error 2");
        return false;
    }
    const std::string writable = files->getWritablePath();
    for (const tinyxml2::XMLElement* file = root->FirstChildElement("file"); file;
         file = file->NextSiblingElement("file")) {
        const char* name = file->Attribute("name");
        const char* path = file->Attribute("path");
        // An entry lacking either attribute is passed over without failing the whole list.
        if (!name || !path) continue;
        // A plain substring test: the text "ui" also accepts the path "res/gui". With no
        // directories nothing matches.
        bool mine = false;
        for (const char* directory : directories)
            mine = mine || std::string(path).find(directory) != std::string::npos;
        if (!mine) continue;
        std::string relative = std::string(path) + "/" + name;
        // Tested before the path is joined to the writable folder or handed to the caller.
        if (!isSafeRelativePath(relative)) {
            eng::log("files.xml: %s would leave the writable folder; skipped", relative.c_str());
            continue;
        }
        if (files->isFileExist(relative) || files->isFileExist(writable + relative)) continue;
        missing.push_back(relative);
    }
    return true;
}

eng::Node* addResourceBar(eng::Node* parent, float x, float y, int tag) {
    eng::Sprite* bar = eng::Sprite::create("LoadingUI_ziyuantiao.png");
    if (!bar) return nullptr;
    bar->setPosition(x, y);
    parent->addChild(bar, 1, tag);
    if (eng::Sprite* fill = eng::Sprite::create("Login_loading_icon_progress.png")) {
        eng::ProgressTimer* timer = eng::ProgressTimer::create(fill);
        timer->setType(eng::ProgressTimer::Type::Bar);
        // The change rate (1, 0) varies the width alone, and midpoint x 0 holds the left edge, so
        // the bar fills from left to right.
        timer->setMidpoint(eng::Point(0, 1));
        timer->setBarChangeRate(eng::Point(1, 0));
        timer->setPercentage(0);
        eng::Size size = bar->getContentSize();
        timer->setPosition(size.width / 2, size.height / 2);
        // The same tag works on two levels: looked up in the parent it gives the bar, looked up in
        // the bar it gives the timer, as showResourceCount does.
        bar->addChild(timer, 1, tag);
    }
    return bar;
}

void showResourceCount(eng::Node* bar, int tag, int labelTag, int percent, int count, float fontSize,
                       const eng::Color3B& colour) {
    if (!bar) return;
    if (auto* timer = dynamic_cast<eng::ProgressTimer*>(bar->getChildByTag(tag)))
        timer->setPercentage(percent);
    // The old label goes first, otherwise texts would pile up on each other.
    if (bar->getChildByTag(labelTag)) bar->removeChildByTag(labelTag, true);
    // The count is worked out from the percentage and rounded down: 33 percent of 7 files gives
    // 231 / 100, shown as 2.
    std::string text = std::to_string(percent * count / 100) + " / " + std::to_string(count) + " " +
                       HLocalizedStringGetter::getStringByKey("fileNumber");
    eng::Size size = bar->getContentSize();
    HCommonFun::addLabelInNode(bar, 102, labelTag, eng::Point(size.width / 2, size.height / 2), text.c_str(),
                               "Arial-Bold", fontSize, 20, colour);
}
