/*
 * Sorts field type numbers into value groups and gives each group's size in a record's fixed area.
 * ReservedBytesOf maps a type onto its absolute value and then onto its group.
 */
#include "PNFC/Records/RecordTypes.h"

FieldGroup FieldGroupOf(int32_t fieldType) {
  switch (fieldType) {
    case 1:
    case 16:
      return FieldGroup::kInteger;
    case 2:
      return FieldGroup::kBoolean;
    case 3:
    case 7:
    case 10:
    case 11:
    case 20:
    case 21:
    case 22:
      return FieldGroup::kReal;
    case 17:
      return FieldGroup::kPair;
    case 4:
    case 5:
    case 8:
    case 9:
    case 14:
    case 18:
    case 19:
      return FieldGroup::kText;
    default:
      return FieldGroup::kNone;
  }
}

int32_t ReservedBytesOf(int32_t fieldType) {
  // Widened before negating, so even the most negative 32-bit type has a magnitude. For example,
  // -3 reserves 10, as 3 does.
  const int64_t magnitude = fieldType < 0 ? -int64_t{fieldType} : int64_t{fieldType};
  // Checked before grouping, so a magnitude too large for the cast back to 32 bits never reaches
  // it.
  if (magnitude > 22) return 0;
  switch (FieldGroupOf(static_cast<int32_t>(magnitude))) {
    case FieldGroup::kInteger:
      return 4;
    case FieldGroup::kBoolean:
      return 2;
    case FieldGroup::kReal:
      return 10;
    case FieldGroup::kPair:
      return 8;
    case FieldGroup::kText:
      return 4;
    case FieldGroup::kNone:
      break;
  }
  return 0;
}

bool IsLengthFieldType(int32_t fieldType) { return fieldType == 7 || fieldType == 10 || fieldType == 11; }
