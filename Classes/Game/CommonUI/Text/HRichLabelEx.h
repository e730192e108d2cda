#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {
class Layer;
}

// Texts and pictures laid out line by line within a width (0: no wrapping), measured through the
// platform's text measuring. The first line's top is at y = 0 and lines grow downward, 2 points apart;
// every element is centred on its line, whose height is that of its tallest element.
class HRichLabelEx : public eng::Node {
public:
    static HRichLabelEx* create();
    bool init() override;

    void setDimesionWidth(int width);
    // Adds the text after what is there, breaking it where the line is full (by characters; a line holds
    // at least one character) and after every "\n". Nothing for an empty text.
    void AddString(const char* text, const char* font, float size, const eng::Color3B& color);
    // Adds the picture scaled to the height (1: its own size), on a new line when it does not fit the
    // rest of a line that has something on it. A picture that cannot be loaded is skipped with a log line.
    void AddPic(const char* picture, float height);
    // Starts a new line of the height.
    void EnterPos(int height);
    // Removes every line and starts again at the top.
    void ResetContent();
    // From the top to the bottom of the current line.
    float GetCurrentHeight() const;
    void XMove(int) {}

    eng::Layer* getContentLayer() const { return content_; }

protected:
    HRichLabelEx() = default;

private:
    void addFitting(const std::string& text, const std::string& font, float size, const eng::Color3B& color,
                    float width);
    void growLine(float height);
    void newLineNode(const eng::Point& position);

    eng::Layer* content_ = nullptr;
    int remainWidth_ = 0;
    int lineWidth_ = 0;
    float lineHeight_ = 0.0f;
    eng::Node* currentLine_ = nullptr;
    eng::Point pen_;
    eng::Point start_;
};
