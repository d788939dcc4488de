/*
 * Makes BaseFirestoreData known to the engine's reflection under its own class name.
 */
#include "framework/online/cloud/cloud_types.h"

#include "engine/core/reflection.h"
#include "framework/online/cloud/base_firestore_data.h"

namespace orvix {

void RegisterCloudTypes() { engine::types::Register<remotedata::BaseFirestoreData>("BaseFirestoreData"); }

}  // namespace orvix
