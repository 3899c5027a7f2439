/*
 * Defines the field tables of the older master records and the search for a map's panel by id.
 */
#include "foundation/records/old_master.h"

#include "foundation/records/record_table.h"

VEXA_RECORD(NetworkData::MstPanel, id, x, y, width, height, code, name, typeName, typeCode, isCollision, damageRate,
            recoveryRate)
VEXA_RECORD(NetworkData::MstMap, id, backgroundUrl, panelIds, panels)
VEXA_RECORD(NetworkData::MasterData, maps)
VEXA_RECORD(NetworkData::MstSkillWeapon, id, name, clientCardName, effectPositions, clientFullScreenEffectName,
            clientPanelEffectName)
VEXA_RECORD(NetworkData::MstSkillCard, id, name, explain, jobCode, effectTypeCode, parameter)
VEXA_RECORD(NetworkData::MstItem, id, name, recoveryHp, recoveryEp, description, imageUrl)

Shared<NetworkData::MstPanel> NetworkData::MstMap::GetPanelInfo(int panelId) const {
  // An absent panel array is searched as an empty one. Entries can be null, because a list item
  // that is no object is read as a null record.
  for (const auto& panel : panels.OrEmpty()) {
    if (panel && panel->id == panelId) return panel;
  }
  return nullptr;
}
