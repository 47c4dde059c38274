/*
 * Holds the event names as text constants, so code that uses them gets its spelling checked by the
 * compiler. Text given to DispatchUtils::DispatchEvent has no such check and must match the value,
 * "OnSpawnStaff", not ON_SPAWN_STAFF.
 */
#pragma once
// Names of the game's event-bus events.
namespace hospital {

struct EventsName {
    static constexpr const char* ON_ENTER_UPGRADE_ROOM_PLAYER = "OnEnterUpgradeRoomPlayer";
    static constexpr const char* ON_LEAVE_UPGRADE_ROOM_PLAYER = "OnLeaveUpgradeRoomPlayer";
    static constexpr const char* ON_ENTER_UPGRADE_ROOM_NURSE = "OnEnterUpgradeRoomNurse";
    static constexpr const char* ON_LEAVE_UPGRADE_ROOM_NURSE = "OnLeaveUpgradeRoomNurse";
    static constexpr const char* ON_SPAWN_STAFF = "OnSpawnStaff";
    static constexpr const char* ROOM_UPGRADE = "RoomUpgrade";
    static constexpr const char* ER_UPGRADE = "ErUpgrade";
    static constexpr const char* UPDATE_STAR = "UpdateStar";
};

}  // namespace hospital
