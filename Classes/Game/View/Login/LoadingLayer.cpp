/*
 * Shows the logo with one text line below it, which is either the progress or the failure message.
 * The line exists only between showUI and removeUI, so progress arriving outside that time is
 * dropped.
 */
#include "Game/View/Login/LoadingLayer.h"

#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"

namespace {

std::string progressText(int percent) {
    return HLocalizedStringGetter::formatByKey("CheckVersion", percent);
}

}  // namespace

LoadingLayer* LoadingLayer::create() {
    return eng::initAndAutorelease(new LoadingLayer(), &LoadingLayer::init);
}

bool LoadingLayer::init() {
    if (!HBaseLayer::init()) return false;
    setFullScreen(true);
    return true;
}

// Starts the line at 0 percent; repeated calls while shown keep the current text.
void LoadingLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    eng::Size size = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* logo = eng::Sprite::create("HelloWorld.png")) {
        logo->setPosition(size.width / 2, size.height / 2);
        addChild(logo, 0);
    }
    label_ = HCommonFun::addLabelInNode(this, -1, kProgressLabelTag,
                                        eng::Point(size.width / 2, size.height / 2 - 100),
                                        progressText(0).c_str(), "Arial", 24, 20, eng::Color3B(255, 255, 0));
}

void LoadingLayer::removeUI() {
    // Cleared so that a late updateProgress does not touch a label of the closed screen.
    label_ = nullptr;
    HBaseLayer::removeUI();
}

void LoadingLayer::updateProgress(int a, int b) {
    (void)a;
    if (label_) label_->setString(progressText(b));
}

void LoadingLayer::showUpdateFailed() {
    // Opens the screen if no progress has arrived yet, since the label is needed for the message;
    // otherwise this changes nothing.
    showUI();
    if (label_) label_->setString(HLocalizedStringGetter::getStringByKey("UpdateFailed"));
}
