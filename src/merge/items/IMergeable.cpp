/*
 * Lists an item's saved fields, each under the name it has in the record.
 */
#include "merge/items/IMergeable.h"

#include "engine/data/Fields.h"

namespace Tavrono::MergeSystem {

void IMergeable::SaveData::Describe(engine::Fields& fields) {
    fields("level", level);
    fields("cellIndex", cellIndex);
}

}  // namespace Tavrono::MergeSystem
