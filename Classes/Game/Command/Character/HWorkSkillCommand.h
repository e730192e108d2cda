#pragma once

#include <string>

#include "facade/SimpleCommand.h"

class ByteArray;

// The replies to the smithy and fusion-room action (4163): each operation becomes the notification of the
// screen that asked for it ("WORKSKILL_EQUIP_QIANGHUA_RESULT", "WORKSKILL_EQUIP_HECHENG_RESULT",
// "FUSIONROOM_SC_EVENT" with the fusion operation as its type).
class HWorkSkillCommand : public mvc::SimpleCommand {
public:
    static constexpr const char* NAME = "REV_WORKSKILL_MSG";

    void execute(mvc::Notification* notification) override;

    // Minutes as seconds, held to the int range.
    static int minutesToSeconds(int minutes);

private:
    void onMelting(ByteArray* body);
};
