/*
 * The registry form is the UUID's own string; the C form is built from its 16 bytes in their
 * stored order, with no field swapped.
 */
#include "modules/uuid/UuidTexts.h"

#include <cstdint>

TXString UuidRegistryForm(const PNFC::Tools::CUUID& id) { return id.ToString(); }

TXString UuidCInitializerForm(const PNFC::Tools::CUUID& id) {
  uint8_t bytes[16];
  id.GetBytes(bytes, sizeof(bytes));
  // Every byte as two upper-case hexadecimal digits.
  TXString digits[16];
  // %X drops leading zeros, so bytes of 15 or less get a written 0: 0x0A gives "0A", keeping two
  // digits each.
  for (int i = 0; i < 16; ++i) digits[i].Format(bytes[i] > 15 ? "%X" : "0%X", static_cast<unsigned>(bytes[i]));
  TXString text;
  text.Format("{ 0x%s%s%s%s, 0x%s%s, 0x%s%s, { 0x%s, 0x%s, 0x%s, 0x%s, 0x%s, 0x%s, 0x%s, 0x%s } }", digits[0].GetText(),
              digits[1].GetText(), digits[2].GetText(), digits[3].GetText(), digits[4].GetText(), digits[5].GetText(),
              digits[6].GetText(), digits[7].GetText(), digits[8].GetText(), digits[9].GetText(), digits[10].GetText(),
              digits[11].GetText(), digits[12].GetText(), digits[13].GetText(), digits[14].GetText(),
              digits[15].GetText());
  return text;
}
