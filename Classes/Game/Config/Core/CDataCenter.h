#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Dictionary;
}
class ByteArray;

// The per-actor counters and small tables the server sends piecemeal:
// data type -> actor database id -> actor data. Actor data holds either fixed
// values (key -> engine integer or string) or rows (row key -> dictionary of
// column -> engine integer or string). One per process.
class CDataCenter : public eng::Ref {
public:
    static CDataCenter* GetInstance();

    // The actor data, made (with the type's dictionary) when missing.
    eng::Dictionary* GetAndAllocate(int type, int actorId);
    // The actor data or null; allocates nothing.
    eng::Dictionary* GetActorDataDic(int type, int actorId) const;
    // The integer under the key of the actor's fixed data; 0 when absent or not a number.
    int GetFixeLengthData(int actorId, int type, int key) const;
    // From the first row whose key column holds the key value: the integer in
    // `column` (0 when absent). 0 when no row matches. Fixed values are not rows.
    int GetActorData(int type, int actorId, int keyColumn, int keyValue, int column) const;
    int GetHeroCreditInfo(int keyValue, int column) const;
    int GetAchieveInfo(int keyValue, int column) const;

    // One data-change message (5, 16), after the sub id.
    void onRecevie(ByteArray* body);
    // Forgets everything (tests).
    void clear();

private:
    CDataCenter();
    ~CDataCenter() override;

    eng::Dictionary* types_ = nullptr;
};
