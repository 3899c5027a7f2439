/*
 * Defines the JSON field tables of the title replies; the three replies also take over the
 * success, error_data and common entries of WebAPIResult, written after their own fields.
 */
#include "foundation/records/title_replies.h"

#include "foundation/records/record_table.h"

VEXA_RECORD(Response::Notice, notice_id, title, published)
VEXA_DERIVED_RECORD(Response::StartGameResponse, NetworkData::WebAPIResult, is_adminUser, is_maintenance,
                    maintenance_endtime, player_status, is_update, serial_master_assetbundle, is_first_purchase,
                    notices, asset_version, start_image_id)
VEXA_DERIVED_RECORD(Response::ContinueLockResponse, NetworkData::WebAPIResult, is_limited)
VEXA_DERIVED_RECORD(Response::ContinueGameResponse, NetworkData::WebAPIResult, error, attempts)
