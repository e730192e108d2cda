#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Geometry.h"

namespace eng {
class Array;
}
class ArrayVO;

// The client's record of the battle in progress: the board's rows in use, the
// two sides' participants, the hand and graveyard, the creatures on the board,
// the cells offered for a play, the terrain of each cell and the turn and
// automation flags. The server decides; this only mirrors its messages.
class Battle : public eng::Ref {
public:
    static constexpr int kColumns = 12;
    static constexpr int kRows = 4;
    static constexpr int kSides = 2;
    static constexpr int kSlots = 4;
    static constexpr int kPointCache = 32;
    // A participant slot or a cell without terrain.
    static constexpr unsigned kNoTerrain = 0xFFFFFFFFu;
    static constexpr unsigned kEmptySlot = 0xFFFFFFFFu;
    // getTopographyUID of a cell outside the board.
    static constexpr unsigned kOffBoard = 255u;

    // Autoreleased; null when init fails.
    static Battle* create();
    ~Battle() override;

    virtual bool init();

    virtual int getstaticMapID() const { return staticMapID_; }
    virtual void setstaticMapID(int id) { staticMapID_ = id; }
    // Rows in use, kept within 1..4 - topY.
    virtual int getbattleHeight() const { return battleHeight_; }
    virtual void setbattleHeight(int rows);
    // First row in use, kept within 0..3 (the height shrinks to fit).
    virtual int gettopY() const { return topY_; }
    virtual void settopY(int row);
    virtual int getwaitTime() const { return waitTime_; }
    virtual void setwaitTime(int ms) { waitTime_ = ms; }
    virtual int getround() const { return round_; }
    virtual void setround(int round) { round_ = round; }
    virtual int getheroTeam() const { return heroTeam_; }
    virtual void setheroTeam(int side) { heroTeam_ = side; }
    virtual int getleftSecond() const { return leftSecond_; }
    virtual void setleftSecond(int seconds) { leftSecond_ = seconds; }
    virtual int getheroUID() const { return heroUID_; }
    virtual void setheroUID(int uid) { heroUID_ = uid; }
    virtual int getHeroLine() const { return heroLine_; }
    virtual void setHeroLine(int row) { heroLine_ = row; }
    // Hand entries (ArrayVO: card id, cooldown, card number), retained.
    virtual eng::Array* gethandCards() const { return handCards_; }
    virtual void sethandCards(eng::Array* cards);
    // Graveyard entries (ArrayVO: card id, flag), retained.
    virtual eng::Array* getgraveCards() const { return graveCards_; }
    virtual void setgraveCards(eng::Array* cards);
    // The creatures on the board (Creature), retained.
    virtual eng::Array* getcreatures() const { return creatures_; }
    virtual void setcreatures(eng::Array* creatures);
    // The cells offered (SelectTile), retained.
    virtual eng::Array* getSelectPoints() const { return selectPoints_; }
    virtual void setSelectPoints(eng::Array* points);
    virtual int getSelectCardNo() const { return selectCardNo_; }
    virtual void setSelectCardNo(int number) { selectCardNo_ = number; }
    virtual bool getSelectCardOnce() const { return selectCardOnce_; }
    virtual void setSelectCardOnce(bool once) { selectCardOnce_ = once; }
    virtual bool getOpenTile() const { return openTile_; }
    virtual void setOpenTile(bool open) { openTile_ = open; }
    virtual bool getChanZhi() const { return chanZhi_; }
    virtual void setChanZhi(bool on) { chanZhi_ = on; }
    virtual bool getAI() const { return ai_; }
    virtual void setAI(bool on) { ai_ = on; }
    virtual bool getAutoEnd() const { return autoEnd_; }
    virtual void setAutoEnd(bool on) { autoEnd_ = on; }
    virtual bool getMyTurn() const { return myTurn_; }
    virtual void setMyTurn(bool on) { myTurn_ = on; }
    virtual int getChacheCount() const { return chacheCount_; }
    virtual void setChacheCount(int count);

    // Board geometry.
    static int getLeftHeroX() { return 0; }
    static int getRightHeroX() { return kColumns - 1; }
    static int getBattleWith() { return kColumns; }
    // The last row in use.
    int getBottomY() const { return topY_ + battleHeight_ - 1; }

    // Participants: a side 0 or 1, a slot 0 to 3; anything else is ignored
    // (kEmptySlot on reading).
    void setPlayer(int side, int slot, unsigned uid);
    unsigned GetCreatureUID(int side, int slot) const;
    int GetTeamCreatureCount(int side) const;

    // The hand.
    ArrayVO* addCard(int cardNo, int cardId, int cooldown);
    ArrayVO* updateCard(int cardNo, int cooldown);
    void removeCard(int cardNo);
    int getCardSize(bool readyOnly = false) const;
    int findFirstReadyCardIndex() const;
    int getCardID(int cardNo) const;

    // The graveyard.
    void addGrave(ArrayVO* entry);
    int getGraveId() const;

    // Terrain of a cell; kOffBoard outside the board.
    unsigned getTopographyUID(int x, int y) const;
    void setTopographyUID(int x, int y, unsigned uid);

    // The cells auto play already chose during the current step.
    bool isChachePoint(const eng::Point& cell) const;
    void addChachePoint(const eng::Point& cell);

    // Empties the record between battles (the terrain table and the player's
    // own toggles stay).
    void clear();

protected:
    Battle();

private:
    static bool onBoard(int x, int y) { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }

    int staticMapID_ = 0;
    int battleHeight_ = 0;
    int topY_ = 0;
    int waitTime_ = 0;
    int round_ = 0;
    int heroTeam_ = 0;
    int leftSecond_ = 0;
    int heroUID_ = -1;
    int heroLine_ = 0;
    eng::Array* handCards_ = nullptr;
    eng::Array* graveCards_ = nullptr;
    eng::Array* creatures_ = nullptr;
    eng::Array* selectPoints_ = nullptr;
    int selectCardNo_ = -1;
    bool selectCardOnce_ = false;
    bool openTile_ = false;
    bool chanZhi_ = false;
    bool ai_ = false;
    bool autoEnd_ = true;
    bool myTurn_ = false;
    int chacheCount_ = 0;
    eng::Point chache_[kPointCache];
    unsigned players_[kSides][kSlots];
    unsigned terrain_[kRows][kColumns];
};
