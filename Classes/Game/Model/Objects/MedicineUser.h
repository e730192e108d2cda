#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Dictionary;
}
class IContainerGoods;

// What using a consumable does on the client when its use type needs a screen of its own.
class IMedicineUser {
public:
    virtual ~IMedicineUser() = default;
    virtual void userGoods(IContainerGoods* entry) { (void)entry; }
};

// Use type 1: opens the job change screen for the goods.
class ChangeOccupyUser : public IMedicineUser, public eng::Ref {
public:
    static ChangeOccupyUser* create() { return eng::autoreleased(new ChangeOccupyUser()); }
    void userGoods(IContainerGoods* entry) override;
};

// Use type 7: asks for the new name.
class ChangeNameUser : public IMedicineUser, public eng::Ref {
public:
    static ChangeNameUser* create() { return eng::autoreleased(new ChangeNameUser()); }
    void userGoods(IContainerGoods* entry) override;
};

// Use type 8: asks for the new sex.
class ChangeSexUser : public IMedicineUser, public eng::Ref {
public:
    static ChangeSexUser* create() { return eng::autoreleased(new ChangeSexUser()); }
    void userGoods(IContainerGoods* entry) override;
};

// The handlers by consumable use type.
class MedicineUser {
public:
    MedicineUser();
    ~MedicineUser();
    MedicineUser(const MedicineUser&) = delete;
    MedicineUser& operator=(const MedicineUser&) = delete;

    void initalize();
    // Null for a use type the client handles itself.
    IMedicineUser* getMedicineUser(int useType) const;

private:
    eng::Dictionary* m_pUsers = nullptr;
};
