/*
 * Lists the fields of the game socket's events, and of the chat message and the avatar part, for
 * the record table. An event with the envelope names NetworkData::ApiResult as its base and gives
 * only the fields it adds; StatusChange, which has no envelope, is a plain record like Tag. A
 * field added to a struct in the header has to be added to its list here too, or the list no
 * longer covers the struct.
 */
#include "foundation/records/battle_events.h"

#include "foundation/records/record_table.h"

// The envelope's three fields are listed once, here, and no derived entry repeats them. ErrorEvent
// therefore names a base and no fields of its own: all it can carry is `status`, `error` and
// `message`.
VEXA_RECORD(NetworkData::ApiResult, status, error, message)
VEXA_DERIVED_RECORD(NetworkData::RoomStatusEvent, NetworkData::ApiResult, matchSecondsLeft, statusCode, playerId, map)
VEXA_DERIVED_RECORD(NetworkData::StartMatchmakingEvent, NetworkData::ApiResult, matchSecondsLeft, matchTypeCode,
                    initPlayers, initGroups, mapId)
VEXA_DERIVED_RECORD(NetworkData::EndMatchmakingEvent, NetworkData::ApiResult, initPlayers, initGroups, mapId)
VEXA_DERIVED_RECORD(NetworkData::EndGameCountdownEvent, NetworkData::ApiResult, gameSecondsLeft)
VEXA_DERIVED_RECORD(NetworkData::StartPhaseEvent, NetworkData::ApiResult, turnNumber, turn, syncPlayers, syncGroups,
                    actionGroups, attackableGates)
VEXA_DERIVED_RECORD(NetworkData::StartCountdownEvent, NetworkData::ApiResult, turn, turnNumber, seconds, actionGroups)
VEXA_DERIVED_RECORD(NetworkData::EndCountdownEvent, NetworkData::ApiResult, turn, turnNumber, actionGroups)
VEXA_DERIVED_RECORD(NetworkData::PreMoveEvent, NetworkData::ApiResult, playerId, x, y)
VEXA_DERIVED_RECORD(NetworkData::MoveEvent, NetworkData::ApiResult, turnNumber, turn, movePlayers, actionGroups)
VEXA_DERIVED_RECORD(NetworkData::ActionEvent, NetworkData::ApiResult, turnNumber, turn, actionPlayers, actionGroups)
VEXA_DERIVED_RECORD(NetworkData::ReadyEvent, NetworkData::ApiResult, playerId, isReady)
VEXA_DERIVED_RECORD(NetworkData::EndGameEvent, NetworkData::ApiResult, winnerId, redirectUri)
VEXA_RECORD(NetworkData::Tag, key, value, isPublic)
VEXA_DERIVED_RECORD(NetworkData::HubraTagEvent, NetworkData::ApiResult, postTitle, postDescription, playerName, tags)
VEXA_DERIVED_RECORD(NetworkData::ErrorEvent, NetworkData::ApiResult)
VEXA_RECORD(NetworkData::StatusChange, statusChangeLogs)
VEXA_DERIVED_RECORD(NetworkData::StartGameCountdownEvent, NetworkData::ApiResult, gameSecondsLeft)
VEXA_DERIVED_RECORD(NetworkData::CurrentPhaseEvent, NetworkData::ApiResult, turnNumber, turn)
VEXA_DERIVED_RECORD(NetworkData::WaitEvent, NetworkData::ApiResult, mapId, initPlayers, initGroups)
VEXA_RECORD(NetworkDataOld::ChatSendMessage, playerId, groupId, message, roomId, free)
VEXA_RECORD(NetworkDataOld::AvatarPart, position_id, sub_position_id, image)
