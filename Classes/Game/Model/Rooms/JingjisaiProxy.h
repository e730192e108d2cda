#pragma once

#include "engine/base/Ref.h"
#include "facade/Proxy.h"

class EditCardsHelper;

// The arena season's state: sign-up, counters and the contest deck.
class JingjisaiProxy : public eng::Ref, public mvc::Proxy {
public:
    static const char* const NAME;

    JingjisaiProxy();
    ~JingjisaiProxy() override;

    int getSignUpState() const { return signUpState_; }
    void setSignUpState(int state) { signUpState_ = state; }
    int getWinCount() const { return winCount_; }
    void setWinCount(int count) { winCount_ = count; }
    int getLoseCount() const { return loseCount_; }
    void setLoseCount(int count) { loseCount_ = count; }
    bool getChanged() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }
    // Retained.
    EditCardsHelper* geteditCard() const { return editCard_; }
    void seteditCard(EditCardsHelper* helper);
    // Asks the server for the season information; nothing without a socket proxy.
    void requestInfo();

private:
    int signUpState_ = -1;
    int winCount_ = 0;
    int loseCount_ = 0;
    bool changed_ = false;
    EditCardsHelper* editCard_ = nullptr;
};
