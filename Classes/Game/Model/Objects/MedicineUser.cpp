/*
 * Finds a handler by use type, and the handler turns the goods entry into a notification.
 * initalize() must run first, since until then the table is empty and a lookup gives null.
 */
#include "Game/Model/Objects/MedicineUser.h"

#include "Game/Model/Objects/IContainerGoods.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

void ChangeOccupyUser::userGoods(IContainerGoods* entry) {
    if (!entry) return;
    // Sends the UID as unsigned decimal text, where the other two handlers send the entry itself.
    eng::String* uid = eng::String::createWithFormat("%u", entry->GetUID());
    mvc::Facade::getInstance()->sendNotification("ShowHChangeJobLayer_E", uid, "");
}

void ChangeNameUser::userGoods(IContainerGoods* entry) {
    mvc::Facade::getInstance()->sendNotification("ChangeNameMessage", entry, "");
}

void ChangeSexUser::userGoods(IContainerGoods* entry) {
    mvc::Facade::getInstance()->sendNotification("ChangeSexMessage", entry, "");
}

MedicineUser::MedicineUser() {
    m_pUsers = eng::Dictionary::create();
    m_pUsers->retain();
}

MedicineUser::~MedicineUser() {
    eng::safeRelease(m_pUsers);
}

void MedicineUser::initalize() {
    m_pUsers->setObject(ChangeOccupyUser::create(), 1);
    m_pUsers->setObject(ChangeNameUser::create(), 7);
    m_pUsers->setObject(ChangeSexUser::create(), 8);
}

IMedicineUser* MedicineUser::getMedicineUser(int useType) const {
    // The handlers inherit IMedicineUser and Ref side by side, so getting from the stored Ref to
    // the interface takes a dynamic_cast.
    return dynamic_cast<IMedicineUser*>(m_pUsers->objectForKey(useType));
}
