#pragma once

#include "Game/CommonUI/Views/HTableCell.h"

class HChatLayerDelegate;
class HChatModel;
class CCLinkLabel;

namespace eng {
class Touch;
}

// A row of the chat table: one chat line drawn in its channel's colour, the prefix "[channel]sender:"
// (a link that names the sender to the delegate) or "[channel]:", then its text and emoticon pieces,
// row under row. In one-row mode with a piece limit, a line of more pieces shows its first one and "...".
class HChatTableCell : public HTableCell {
public:
    static constexpr float kLeft = 6.0f;
    static constexpr int kRowTag = 1;

    static HChatTableCell* create();
    ~HChatTableCell() override;

    virtual HChatModel* getcontent() const { return content_; }
    virtual void setcontent(HChatModel* line);
    virtual HChatLayerDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(HChatLayerDelegate* delegate) { delegate_ = delegate; }
    void setOneRow(bool oneRow, int pieceLimit) {
        oneRow_ = oneRow;
        pieceLimit_ = pieceLimit;
    }

    // Draws the line (the one given, or the content when null) around the cell's position, the centre of
    // a (content width, line height) box; a line drawn before shows its kept row.
    void show(HChatModel* line = nullptr);
    // The sender's name was tapped.
    void onSender();

    // A tap the table reports for this cell: on the sender's name it is onSender (true).
    bool touchSender(eng::Touch* touch);

    // Lets the row go (it stays with its line) before the table recycles the cell, so the row does not
    // leave and enter the scene with an empty cell.
    void releaseRow() { letGoOfRow(); }

    // Once its row is let go the cell is empty and acts on nothing when it leaves or enters.
    bool isReusableInPlace() const override { return !row_ && getChildrenCount() == 0; }

    // The drawn row now in the cell, or null.
    eng::Node* getRow() const { return row_; }
    // The link of the sender in the drawn row, or null.
    CCLinkLabel* getSenderLink() const;

private:
    HChatTableCell() = default;
    eng::Node* buildRow(HChatModel* line) const;
    void letGoOfRow();

    HChatModel* content_ = nullptr;
    HChatLayerDelegate* delegate_ = nullptr;
    eng::Node* row_ = nullptr;
    // The row's sender relay while the row is here (kept by the row), or null.
    eng::Ref* relay_ = nullptr;
    bool oneRow_ = false;
    int pieceLimit_ = 0;
};
