/*
 * Turns the server's progress messages into per-kind state and decides from that state whether a
 * prize can be claimed. A message passes through isProgress first, which either lets the kind read
 * the body or gives the message to the common handling. The kind then reads its fields in wire
 * order, stores them and, in most kinds, announces the update last. The prize rules read the
 * stored state later, several of them against the row's target at the current step. Kinds with one
 * value share a template reader, while the others keep numbered words in a parameter dictionary.
 */
#include "Game/Model/Shop/TimeActivityKinds.h"

#include "Game/Config/TimedActivity/ActivityCardNumTarget.h"
#include "Game/Config/TimedActivity/ActivityEquipLevelTarget.h"
#include "Game/Config/TimedActivity/ActivityEquipQualityTarget.h"
#include "Game/Config/TimedActivity/ActivityGoldCostTarget.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Config/TimedActivity/ActivityOpenCardPackageTarget.h"
#include "Game/Config/TimedActivity/ActivityTownTarget.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

// The unsigned head word splits into two top bits and thirty low bits: 0x40000003 gives status 1
// and count 3. The mask must stay the exact complement of the shift.
constexpr unsigned kKingStatusShift = 30;
constexpr unsigned kKingCountMask = 0x3fffffffu;

// True when the message carries the kind's progress; any other status has been handed to the common handling.
bool isProgress(AbstractTimeActivity* activity, int status, ByteArray* body) {
    // Without a configuration object the message is dropped entirely, and the common handling does
    // not see it either.
    if (!activity->getActVO()) return false;
    // A progress status with a null body also ends here with false, so callers may read from body
    // without a check of their own once this returns true.
    if (status == 5 || status == 6 || status == 8) return body != nullptr;
    // The qualified name bypasses virtual dispatch. A plain onReceive call would enter the kind's
    // override again, which calls this function, and would never end.
    activity->AbstractTimeActivity::onReceive(status, body);
    return false;
}

// byte step; byte skipped; i32 value.
void readStepAndValue(ByteArray* body, int* step, int* value) {
    *step = body->readByte();
    // The skipped byte still has to be consumed, or the following four-byte value would start one
    // byte early. The whole record takes six bytes.
    body->readByte();
    *value = body->readInt();
}

// The progress of a kind whose message is a step and one value: the step, the value through `setValue`, then
// the update.
template <typename Activity>
void receiveStepAndValue(Activity* activity, int status, ByteArray* body, void (Activity::*setValue)(int)) {
    // On false the message is already dealt with, so the step and value keep what an earlier
    // message stored.
    if (!isProgress(activity, status, body)) return;
    int step = 0;
    int value = 0;
    readStepAndValue(body, &step, &value);
    activity->setBufStep(step);
    (activity->*setValue)(value);
    // Sent after both setters, so that whoever reacts to the update reads the new step together
    // with the new value.
    activity->updateUserData();
}

// A count read from the message that the rest of it cannot hold is read on as zeros; say so once.
void checkRoom(const AbstractTimeActivity* activity, const ByteArray* body, int count, int bytesEach) {
    // This only logs and does not shorten the count; the callers still loop over all announced
    // entries. For example, 5 entries of 4 bytes need 20, so 12 bytes left produce the message.
    if (body->leftLength() < count * bytesEach)
        eng::log("timed activity %d: %d entries announced, %d bytes left", activity->getActivityID(), count,
                 body->leftLength());
}

// A null row or a row without a target list counts as 0, which lets targetAt and the prize rules
// work without null checks.
int targetCount(const ActivityInfo* row) {
    eng::Array* targets = row ? row->getTargets() : nullptr;
    return targets ? static_cast<int>(targets->count()) : 0;
}

// Target k of the row as its class; null when k is not below the target count or the class differs.
template <typename T>
const T* targetAt(const ActivityInfo* row, int k) {
    // The negative check comes before the cast to size_t, where -1 would become a huge index.
    // Passing the count check also proves that row and its target list are not null.
    if (k < 0 || k >= targetCount(row)) return nullptr;
    return dynamic_cast<const T*>(row->getTargets()->objectAtIndex(static_cast<std::size_t>(k)));
}

// The dictionary the member holds, made first when there is none.
template <typename Activity>
eng::Dictionary* paramsOf(Activity* activity) {
    // An existing dictionary is reused, so a message overwrites the keys it names and leaves the
    // others as earlier messages set them.
    if (!activity->getParamDic()) activity->setParamDic(eng::Dictionary::create());
    return activity->getParamDic();
}

void setParam(eng::Dictionary* params, int key, int value) {
    params->setObject(eng::Integer::create(value), key);
}

}  // namespace

int timedActivityParam(const eng::Dictionary* params, int key) {
    if (!params) return 0;
    // An entry that is not an Integer reads as 0 as well, so a caller cannot tell a stored 0 from
    // a missing key.
    auto* value = dynamic_cast<eng::Integer*>(params->objectForKey(static_cast<intptr_t>(key)));
    return value ? value->getValue() : 0;
}

ParamTimeActivity::~ParamTimeActivity() {
    eng::safeRelease(paramDic_);
}

void ParamTimeActivity::setParamDic(eng::Dictionary* params) {
    eng::safeAssign(paramDic_, params);
}

// ---- 1: packs opened

OpenCardPackageAct* OpenCardPackageAct::create() {
    return eng::autoreleased(new OpenCardPackageAct());
}

// Every kind repeats this pattern because create() must be the kind's own; the inherited clone
// would return a plain TimeActivity.
ITimeActivity* OpenCardPackageAct::clone() const {
    OpenCardPackageAct* copy = create();
    shareInto(copy);
    return copy;
}

void OpenCardPackageAct::onReceive(int status, ByteArray* body) {
    receiveStepAndValue(this, status, body, &OpenCardPackageAct::setFinishNum);
}

bool OpenCardPackageAct::prizeReadyWith(const ActivityInfo* row) const {
    // The step is the index of the target being worked on. With two targets, step 1 checks the
    // second one, and step 2 finds null, so nothing is ready.
    const auto* target = targetAt<ActivityCardNumTarget>(row, getBufStep());
    return target && getFinishNum() >= target->getM_iCardNum();
}

// ---- 2: equipment quality

ForgetItemsAct* ForgetItemsAct::create() {
    return eng::autoreleased(new ForgetItemsAct());
}

ITimeActivity* ForgetItemsAct::clone() const {
    ForgetItemsAct* copy = create();
    shareInto(copy);
    return copy;
}

void ForgetItemsAct::onReceive(int status, ByteArray* body) {
    receiveStepAndValue(this, status, body, &ForgetItemsAct::setQuality);
}

bool ForgetItemsAct::prizeReadyWith(const ActivityInfo* row) const {
    const auto* target = targetAt<ActivityEquipQualityTarget>(row, getBufStep());
    // Quality must match exactly, unlike the count and level rules, where exceeding the target is
    // enough: quality 4 does not meet a target of 3.
    return target && getQuality() == target->getM_iEquipQuality();
}

// ---- 3: equipment level

ImprovedEuipmentAct* ImprovedEuipmentAct::create() {
    return eng::autoreleased(new ImprovedEuipmentAct());
}

ITimeActivity* ImprovedEuipmentAct::clone() const {
    ImprovedEuipmentAct* copy = create();
    shareInto(copy);
    return copy;
}

void ImprovedEuipmentAct::onReceive(int status, ByteArray* body) {
    receiveStepAndValue(this, status, body, &ImprovedEuipmentAct::setEquipLevel);
}

bool ImprovedEuipmentAct::prizeReadyWith(const ActivityInfo* row) const {
    const auto* target = targetAt<ActivityEquipLevelTarget>(row, getBufStep());
    return target && getEquipLevel() >= target->getM_iEquipLevel();
}

// ---- 4: king cards

OpenKingCardAct* OpenKingCardAct::create() {
    return eng::autoreleased(new OpenKingCardAct());
}

ITimeActivity* OpenKingCardAct::clone() const {
    OpenKingCardAct* copy = create();
    shareInto(copy);
    return copy;
}

void OpenKingCardAct::onReceive(int status, ByteArray* body) {
    if (!isProgress(this, status, body)) return;
    body->readByte();
    const int count = body->readByte();
    // Read even when count is 0, because the total status and finished count are taken from it in
    // every progress message. Reading it unsigned makes the shift bring in zeros, so the status is
    // 0 to 3.
    const unsigned head = body->readUnsignedInt();
    setTotalStatus(static_cast<int>(head >> kKingStatusShift));
    setFinishNum(static_cast<int>(head & kKingCountMask));
    // The head is the first of the count words.
    const int cards = count > 0 ? count - 1 : 0;
    // A count of 4 means the head plus three card words, stored under keys 0 to 2.
    checkRoom(this, body, cards, 4);
    eng::Dictionary* params = paramsOf(this);
    for (int k = 0; k < cards; ++k)
        setParam(params, k, static_cast<int>(body->readUnsignedInt()));
    updateUserData();
}

bool OpenKingCardAct::prizeReadyWith(const ActivityInfo* row) const {
    (void)row;
    if (paramDic_) {
        for (const auto& entry : *paramDic_) {
            auto* word = dynamic_cast<eng::Integer*>(entry.object);
            // The range test accepts a word whose top two bits are clear and whose low bits are
            // not zero. 0x00000002 is ready, 0x40000002 exceeds the mask, and a word with bit 31
            // set is negative as an int and fails the first test.
            if (word && word->getValue() >= 1 && static_cast<unsigned>(word->getValue()) <= kKingCountMask)
                return true;
        }
    }
    // Without a ready card word, the whole set can still be: a head of 0x00000004 gives count 4
    // and status 0 and is ready, while 0x40000004 has status 1 and is not.
    return getFinishNum() == 4 && getTotalStatus() <= 0;
}

// ---- 6: raids

PlayRaidsAct* PlayRaidsAct::create() {
    return eng::autoreleased(new PlayRaidsAct());
}

PlayRaidsAct::~PlayRaidsAct() {
    eng::safeRelease(playerList_);
}

void PlayRaidsAct::setPlayerList(eng::Array* players) {
    eng::safeAssign(playerList_, players);
}

ITimeActivity* PlayRaidsAct::clone() const {
    PlayRaidsAct* copy = create();
    shareInto(copy);
    return copy;
}

void PlayRaidsAct::onReceive(int status, ByteArray* body) {
    // Must be tested before isProgress, which would pass status 12 to the common handling. This
    // path sends no update.
    if (status == 12) {
        if (!getActVO() || !body) return;
        const int count = body->readByte();
        // The new list replaces the old one rather than adding to it. An existing array is emptied
        // in place, so the same array object stays in use.
        if (playerList_)
            playerList_->removeAllObjects();
        else
            setPlayerList(eng::Array::create());
        // Each name takes a fixed 32 bytes, the same width the loop reads.
        checkRoom(this, body, count, 32);
        for (int i = 0; i < count; ++i)
            playerList_->addObject(eng::String::create(body->readMultiByte(32, "utf-8", "euc-jp")));
        return;
    }
    receiveStepAndValue(this, status, body, &PlayRaidsAct::setIsFirstKill);
}

bool PlayRaidsAct::prizeReadyWith(const ActivityInfo* row) const {
    (void)row;
    // Neither the row's targets nor the first-kill value matters here; step 1 alone means ready.
    return getBufStep() == 1;
}

// ---- 8: tower floors

ClearTownAct* ClearTownAct::create() {
    return eng::autoreleased(new ClearTownAct());
}

ITimeActivity* ClearTownAct::clone() const {
    ClearTownAct* copy = create();
    shareInto(copy);
    return copy;
}

void ClearTownAct::onReceive(int status, ByteArray* body) {
    receiveStepAndValue(this, status, body, &ClearTownAct::setTownFloor);
}

bool ClearTownAct::prizeReadyWith(const ActivityInfo* row) const {
    // At or past the last target (also with none at all) every floor is done.
    const auto* target = targetAt<ActivityTownTarget>(row, getBufStep());
    return target && getTownFloor() >= target->getM_iTownfloor();
}

// ---- 9: consecutive log-ins

ContinueLoginAct* ContinueLoginAct::create() {
    return eng::autoreleased(new ContinueLoginAct());
}

ITimeActivity* ContinueLoginAct::clone() const {
    ContinueLoginAct* copy = create();
    shareInto(copy);
    // Progress is copied explicitly, a step the other kinds' clones do not have.
    copy->setBufStep(bufStep_);
    copy->setBufStatus(bufStatus_);
    return copy;
}

void ContinueLoginAct::onReceive(int status, ByteArray* body) {
    if (!isProgress(this, status, body)) return;
    setBufStep(body->readByte());
    // Of the two bytes and two integers, only the first byte and the last integer are kept. The
    // two reads between them move the position forward to the status.
    body->readByte();
    body->readInt();
    setBufStatus(body->readInt());
    updateUserData();
}

bool ContinueLoginAct::prizeReadyWith(const ActivityInfo* row) const {
    (void)row;
    // The server's status decides alone; the step is not compared with the row's targets.
    return getBufStatus() == 1;
}

// ---- 14: card-pack discounts

CardPackageDiscountAct* CardPackageDiscountAct::create() {
    return eng::autoreleased(new CardPackageDiscountAct());
}

ITimeActivity* CardPackageDiscountAct::clone() const {
    CardPackageDiscountAct* copy = create();
    shareInto(copy);
    return copy;
}

void CardPackageDiscountAct::onReceive(int status, ByteArray* body) {
    if (!isProgress(this, status, body)) return;
    body->readByte();
    const int count = body->readByte();
    // A count of zero withdraws all discounts by installing an empty dictionary. A message with
    // entries merges instead, so a pack it does not name keeps its earlier percent.
    if (count == 0) {
        setParamDic(eng::Dictionary::create());
        return;
    }
    checkRoom(this, body, count, 4);
    eng::Dictionary* params = paramsOf(this);
    for (int i = 0; i < count; ++i) {
        const int word = body->readInt();
        // Zero and negative words are skipped, so the signed shift below works on positive values
        // only.
        if (word <= 0) continue;
        // The upper 16 bits are the pack id and the lowest 8 the percent; bits 8 to 15 are
        // ignored. 0x03E90050 stores 80 under pack 1001.
        setParam(params, word >> 16, word & 0xff);
    }
}

// ---- 16: gold spent

GoldCostAct* GoldCostAct::create() {
    return eng::autoreleased(new GoldCostAct());
}

ITimeActivity* GoldCostAct::clone() const {
    GoldCostAct* copy = create();
    shareInto(copy);
    return copy;
}

void GoldCostAct::onReceive(int status, ByteArray* body) {
    receiveStepAndValue(this, status, body, &GoldCostAct::setCurCost);
}

bool GoldCostAct::prizeReadyWith(const ActivityInfo* row) const {
    const auto* target = targetAt<ActivityGoldCostTarget>(row, getBufStep());
    // The test above 0 keeps a target of 0 from being ready before any gold was spent.
    return target && getCurCost() > 0 && getCurCost() >= target->getM_iValue1();
}

// ---- 17: designated card packs

OpenDesignatedCardPackageAct* OpenDesignatedCardPackageAct::create() {
    return eng::autoreleased(new OpenDesignatedCardPackageAct());
}

ITimeActivity* OpenDesignatedCardPackageAct::clone() const {
    OpenDesignatedCardPackageAct* copy = create();
    shareInto(copy);
    return copy;
}

void OpenDesignatedCardPackageAct::onReceive(int status, ByteArray* body) {
    if (!isProgress(this, status, body)) return;
    body->readByte();
    const int count = body->readByte();
    checkRoom(this, body, count, 4);
    eng::Dictionary* params = paramsOf(this);
    // The position in the message is the key, and prizeReadyWith uses that same number as the
    // target index, so the order of the words matters.
    for (int k = 0; k < count; ++k)
        setParam(params, k, body->readInt());
    updateUserData();
}

bool OpenDesignatedCardPackageAct::prizeReadyWith(const ActivityInfo* row) const {
    const bool inOrder = row && row->m_iBefore == 1;
    const int count = targetCount(row);
    for (int k = 0; k < count; ++k) {
        // The cast to unsigned keeps the shift below from spreading a set top bit. A target
        // without a received word reads as 0, whose parameter is 0, so it is never ready.
        const auto word = static_cast<unsigned>(timedActivityParam(paramDic_, k));
        if (word & kTakenBit) continue;
        // For example, 0x00070003 carries parameter 7, not taken, 3 opened: ready for a target of
        // 3, not for 4. 0x00078003 is the same word once taken and was skipped above.
        const auto* target = targetAt<ActivityOpenCardPackageTarget>(row, k);
        if (target && (word >> 16) != 0 && static_cast<int>(word & kOpenedMask) >= target->getM_iCount())
            return true;
        // Reached only by a target that is neither taken nor ready; with ordered targets it blocks
        // all later ones, even those already reached.
        if (inOrder) return false;
    }
    return false;
}

// ---- 19: timed card packs

TearCardPackageAct* TearCardPackageAct::create() {
    return eng::autoreleased(new TearCardPackageAct());
}

ITimeActivity* TearCardPackageAct::clone() const {
    TearCardPackageAct* copy = create();
    shareInto(copy);
    return copy;
}

void TearCardPackageAct::onReceive(int status, ByteArray* body) {
    if (!isProgress(this, status, body)) return;
    body->readByte();
    // The leading byte and integer are read only to reach the count.
    body->readInt();
    const int count = body->readByte();
    checkRoom(this, body, count, 4);
    eng::Dictionary* params = paramsOf(this);
    for (int i = 0; i < count; ++i) {
        // The key is read in its own statement because C++ does not fix the order in which
        // function arguments are evaluated; two reads inside one call could swap key and value.
        const int key = body->readUnsignedShort();
        setParam(params, key, body->readUnsignedShort());
    }
    updateUserData();
}

// ---- 22: landing reward

LandingRewardAct* LandingRewardAct::create() {
    return eng::autoreleased(new LandingRewardAct());
}

ITimeActivity* LandingRewardAct::clone() const {
    LandingRewardAct* copy = create();
    shareInto(copy);
    return copy;
}

void LandingRewardAct::onReceive(int status, ByteArray* body) {
    if (!isProgress(this, status, body)) return;
    // This body starts directly with the integer, without the leading step byte of other kinds.
    const int ready = body->readInt();
    const int value = body->readInt();
    eng::Dictionary* params = paramsOf(this);
    // Any value other than 1 is stored as 0, and a later message can therefore also clear the
    // ready state.
    setParam(params, 0, ready == 1 ? 1 : 0);
    setParam(params, 1, value);
    updateUserData();
}

bool LandingRewardAct::prizeReadyWith(const ActivityInfo* row) const {
    (void)row;
    return timedActivityParam(paramDic_, 0) == 1;
}

// ---- 51: card-bag change

CardBagIDChangeActivity* CardBagIDChangeActivity::create() {
    return eng::autoreleased(new CardBagIDChangeActivity());
}

ITimeActivity* CardBagIDChangeActivity::clone() const {
    CardBagIDChangeActivity* copy = create();
    shareInto(copy);
    return copy;
}

void CardBagIDChangeActivity::onReceive(int status, ByteArray* body) {
    // Statuses 5, 6 and 8 go to the common handling too, since isProgress is not consulted, and
    // body may be null when passed on.
    AbstractTimeActivity::onReceive(status, body);
}
