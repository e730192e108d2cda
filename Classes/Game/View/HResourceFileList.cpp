/*
 * Compares the file list in "files.xml" with what is on the device, for a chosen set of
 * directories, and formats a percentage as a file count.
 */
#include "Game/View/HResourceFileList.h"

#include <tinyxml2.h>

#include "Game/CommonUI/HLocalizedStringGetter.h"
#include "Update/FileHelpers.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

bool getMissingResources(const std::vector<const char*>& directories, std::vector<std::string>& missing) {
    // Emptied before the first exit, so a failed call leaves no results from an earlier one.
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
        if (!name || !path) continue;
        bool mine = false;
        // A match anywhere in the path counts: "map" also selects "ui/bigmap". With no directories
        // nothing is selected.
        for (const char* directory : directories) mine = mine || std::string(path).find(directory) != std::string::npos;
        if (!mine) continue;
        std::string relative = std::string(path) + "/" + name;
        if (!isSafeRelativePath(relative)) {
            eng::log("files.xml: %s would leave the writable folder; skipped", relative.c_str());
            continue;
        }
        // The relative name is looked up first, then the same name below the writable folder; one
        // hit is enough.
        if (files->isFileExist(relative) || files->isFileExist(writable + relative)) continue;
        missing.push_back(relative);
    }
    return true;
}

std::string resourceCountText(int percent, int count) {
    // Multiplying before dividing keeps the fraction: 50 percent of 7 is 350 / 100, shown as 3,
    // while 50 / 100 would already be 0.
    return std::to_string(percent * count / 100) + " / " + std::to_string(count) + " " +
           HLocalizedStringGetter::getStringByKey("fileNumber");
}
