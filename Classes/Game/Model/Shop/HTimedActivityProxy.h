#pragma once

#include "engine/base/Ref.h"
#include "facade/Proxy.h"

namespace eng {
class Array;
class Dictionary;
}  // namespace eng
class ByteArray;
class ITimeActivity;
class TimeActivity;

// The timed activities: one prototype per configuration row of "timeActivity", built at construction, and
// the live activities the server has mentioned, by activity id in the order they were first mentioned (the
// data object). Every list it returns keeps that order.
class HTimedActivityProxy : public eng::Ref, public mvc::Proxy {
public:
    static const char* const NAME;
    // The template of the card-pack discount the shop shows.
    static constexpr int kPackDiscountTemplet = 1301;

    HTimedActivityProxy();
    ~HTimedActivityProxy() override;

    // Template id -> prototype; retained.
    eng::Dictionary* getTempletDic() const { return templets_; }
    void setTempletDic(eng::Dictionary* templets);
    // One prototype per configuration row, of the class its client type names; a later row with the same
    // template id replaces an earlier one. Types that get no activity are skipped.
    void createTemplets();

    // One timed-activity message, positioned after its sub id: u16 template id, i32 activity id, u8 status,
    // then what the status carries. An activity id met for the first time gets a clone of its template's
    // prototype; without one the message is dropped. Status 10 deletes the activity afterwards.
    void onReceive(ByteArray* body);

    // The live activity of the id, or null.
    ITimeActivity* getActivity(int id) const;
    // Stores the activity under the id, replacing an earlier one in its place; null removes it.
    void setActivity(ITimeActivity* activity, int id);
    void deleteActivity(int id);
    // A new array of the live activities with status 1, 2 or 3; never null.
    eng::Array* getAllActivitys() const;
    // 1 when an open activity's configuration row has a client type other than 19 (the shop's timed
    // packs), else 0.
    int isTimedActivityOpen() const;
    // The first open activity of template kPackDiscountTemplet whose close time was received and whose end
    // time lies ahead, or null.
    TimeActivity* GetZheKouActivity() const;
    // The configuration rows (ActivityInfo) of the open discount activities of a kind (1 card packs,
    // 2 items): client type 50 with a pack (or item) discount above 0; null when none, or for another kind.
    eng::Array* GetAllDiscount(int kind) const;
    // The card packs (KaibaoInfo, fresh records) named by the pack targets of the open timed-pack
    // activities (client type 19), each at the running pack discount when that is 99 or less; null when
    // none.
    eng::Array* GetTimedPackages() const;

private:
    eng::Dictionary* data_ = nullptr;
    eng::Dictionary* templets_ = nullptr;
};
