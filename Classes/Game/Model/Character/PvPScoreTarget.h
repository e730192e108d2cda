#pragma once

#include "Game/Model/Character/AbstractTaskTarget.h"

// Reach a player-battle score in a mode.
class PvPScoreTarget : public AbstractTaskTarget {
public:
    PvPScoreTarget() = default;

    eng::Node* createCom(IGroupDataProxy* group) override;

    int getMode() const { return m_iMode; }
    void setMode(int mode) { m_iMode = mode; }
    int getScore() const { return m_iScore; }
    void setScore(int score) { m_iScore = score; }

    // The hero's score that the mode counts.
    int getScoreHeld() const;

private:
    void onClick(void* data);

    int m_iMode = 0;
    int m_iScore = 0;
};
