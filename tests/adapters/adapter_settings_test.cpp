/*
 * Checks how catalogue adapters write one typed setting into their hex Settings text. Each case
 * creates a fresh adapter by class name and calls WriteSetting with a kind and a list of texts. It
 * then compares the status, the returned Data and the stored Settings with the default settings
 * patched at one byte offset. Tables per family fix the byte layout and the refusal status of each
 * input. Further tests cover the refusal wording, that writes spare the address and the request
 * mask, that a settings text of another length is first made 21 bytes, and that no class's fields
 * overlap.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.h"

#include <set>
#include <string>
#include <vector>

namespace voz {
namespace {

using Kind = TSettingKind;
using S = SettingStatus;

// One write: on success the fresh settings with `digits` from settings byte `at`; on a
// refusal the fresh settings unchanged.
struct Case {
    const char* adapter;
    Kind kind;
    std::vector<std::string> texts;
    SettingStatus status;
    // Byte index, not character index; expectWrites turns it into character position 2 * at, since
    // every settings byte is two hex digits.
    std::size_t at = 0;
    // Hex digits expected from byte `at` on, read only when the status is Ok, so refusal cases
    // leave it empty.
    const char* digits = "";
};

// Each case gets its own adapter, so a write in one case cannot show up in the next. The expected
// text starts as that adapter's default Settings, so only the named bytes differ.
void expectWrites(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        auto a = createAdapter(c.adapter);
        ASSERT_NE(a, nullptr);
        std::string expected = a->Settings;
        // Used only to label failures; an empty text list prints as nothing rather than calling
        // front() on an empty vector.
        const std::string input = c.texts.empty() ? "" : c.texts.front();
        const TSettingResult r = a->WriteSetting(c.kind, c.texts);
        EXPECT_EQ(r.Status, c.status) << c.adapter << " " << input << ": " << r.Text;
        if (c.status == S::Ok) {
            // Example: TSETAdapter at 4 with 12 digits replaces characters 8..19 of the default
            // text and keeps the other 30 characters.
            expected.replace(2 * c.at, std::string_view(c.digits).size(), c.digits);
            EXPECT_EQ(r.Data, expected) << c.adapter << " " << input;
        } else {
            EXPECT_FALSE(r.Text.empty()) << c.adapter << " " << input;
        }
        // Checked on both paths: a success must store exactly the Data it returns, and a refusal
        // must leave Settings as the adapter was created.
        EXPECT_EQ(a->Settings, expected) << c.adapter << " " << input;
    }
}

// Each of the six characters lands as its two-digit character code, so space, '~' and '!' are
// accepted. Tab, a NUL byte and a byte above 127 are NotAscii. The length is judged before the
// content, since the empty text is WrongLength. Any count of texts other than one is WrongCount.
TEST(AdapterSettings, SetPasswordIsSixAsciiCharactersInBytes4To9) {
    expectWrites({
        {"TSETAdapter", Kind::Password, {"123456"}, S::Ok, 4, "313233343536"},
        {"TSETAdapter1", Kind::Password, {"A b~!z"}, S::Ok, 4, "4120627E217A"},
        {"TSET2Adapter", Kind::Password, {"000000"}, S::Ok, 4, "303030303030"},
        {"TSet2AdapterQ", Kind::Password, {"654321"}, S::Ok, 4, "363534333231"},
        {"TPSC_4TM", Kind::Password, {"654321"}, S::Ok, 4, "363534333231"},
        {"TSET4TMArchDayAdapter", Kind::Password, {"654321"}, S::Ok, 4, "363534333231"},
        {"TSETAdapter", Kind::Password, {"12345"}, S::WrongLength},
        {"TSETAdapter", Kind::Password, {"1234567"}, S::WrongLength},
        {"TSETAdapter", Kind::Password, {""}, S::WrongLength},
        {"TSETAdapter", Kind::Password, {"12345\xD1"}, S::NotAscii},
        {"TSETAdapter", Kind::Password, {"12\t456"}, S::NotAscii},
        {"TSETAdapter", Kind::Password, {std::string{'1', '2', '\0', '4', '5', '6'}}, S::NotAscii},
        {"TSETAdapter", Kind::Password, {"123456", "123456"}, S::WrongCount},
        {"TSETAdapter", Kind::Password, {}, S::WrongCount},
    });
}

// Only the whole numbers 0 and 1 are taken, with surrounding spaces allowed as " 1 " shows. A
// decimal, a negative, a letter, an empty text or a number beyond 64 bits all give OutOfRange
// rather than a separate parse status.
TEST(AdapterSettings, Set2FlagIsByte0) {
    expectWrites({
        {"TSET2Adapter", Kind::Flag, {"1"}, S::Ok, 0, "01"},
        {"TSET2Adapter", Kind::Flag, {"0"}, S::Ok, 0, "00"},
        {"TSET2Adapter1", Kind::Flag, {" 1 "}, S::Ok, 0, "01"},
        {"TSet2AdapterQ", Kind::Flag, {"1"}, S::Ok, 0, "01"},
        {"TPSC_4TM", Kind::Flag, {"1"}, S::Ok, 0, "01"},
        {"TSET4TMArchMonthAdapter", Kind::Flag, {"1"}, S::Ok, 0, "01"},
        {"TSET2Adapter", Kind::Flag, {"2"}, S::OutOfRange},
        {"TSET2Adapter", Kind::Flag, {"-1"}, S::OutOfRange},
        {"TSET2Adapter", Kind::Flag, {"x"}, S::OutOfRange},
        {"TSET2Adapter", Kind::Flag, {""}, S::OutOfRange},
        {"TSET2Adapter", Kind::Flag, {"1.0"}, S::OutOfRange},
        {"TSET2Adapter", Kind::Flag, {"18446744073709551617"}, S::OutOfRange},
        // The flag belongs to the second SET-4TM series only.
        {"TSETAdapter", Kind::Flag, {"1"}, S::NotKept},
        {"TSETAdapter1", Kind::Flag, {"1"}, S::NotKept},
    });
}

// Shorter passwords are padded with 00 bytes to eight, so "abc" leaves five zero bytes and the
// empty password is accepted as all zeros. Only more than eight characters or non-ASCII text is
// refused.
TEST(AdapterSettings, C6823PasswordIsUpToEightCharactersPaddedInBytes8To15) {
    expectWrites({
        {"TC6823Adapter", Kind::Password, {"ABCDEFGH"}, S::Ok, 8, "4142434445464748"},
        {"TC6823Adapter", Kind::Password, {"abc"}, S::Ok, 8, "6162630000000000"},
        {"TC6823Adapter", Kind::Password, {""}, S::Ok, 8, "0000000000000000"},
        {"TC6850Adapter", Kind::Password, {"1"}, S::Ok, 8, "3100000000000000"},
        {"TC6850QAdapter", Kind::Password, {"1"}, S::Ok, 8, "3100000000000000"},
        {"TC6823MAdapter", Kind::Password, {"1"}, S::Ok, 8, "3100000000000000"},
        {"TC6827Adapter", Kind::Password, {"1"}, S::Ok, 8, "3100000000000000"},
        {"TC6823Adapter", Kind::Password, {"123456789"}, S::WrongLength},
        {"TC6823Adapter", Kind::Password, {"пароль"}, S::NotAscii},
        // Same family name, no password in its settings.
        {"TC6827M1Adapter", Kind::Password, {"1"}, S::NotKept},
    });
}

// Up to 13 characters fill bytes 3..15. The TPSC3_4Adapter case shows a five-character text padded
// with zero bytes to the whole field. A fourteenth character would reach byte 16. 0x7F is refused
// as not printable.
TEST(AdapterSettings, PscTextStartsAtByte3) {
    expectWrites({
        {"TPSC3_4Adapter", Kind::Text, {"31415"}, S::Ok, 3, "33313431350000000000000000"},
        {"TPSC3_4Adapter", Kind::Text, {"ABCDEFGHIJKLM"}, S::Ok, 3, "4142434445464748494A4B4C4D"},
        {"TPSC3Adapter", Kind::Text, {"1"}, S::Ok, 3, "31"},
        {"TSEB2AAdapter", Kind::Text, {"1"}, S::Ok, 3, "31"},
        {"TPSC3_4Arch30mAdapter", Kind::Text, {"1"}, S::Ok, 3, "31"},
        {"TSEB2A100AMonthAdapter", Kind::Text, {"1"}, S::Ok, 3, "31"},
        // Bytes 16..20 hold the request mask.
        {"TPSC3_4Adapter", Kind::Text, {"ABCDEFGHIJKLMN"}, S::WrongLength},
        {"TPSC3_4Adapter", Kind::Text, {"\x7F"}, S::NotAscii},
        {"TPSC3_4Adapter", Kind::Password, {"31415"}, S::NotKept},
        {"TSEB2BAdapter", Kind::Text, {"31415"}, S::NotKept},
    });
}

// The twelve digits are parsed as hex and stored upper-case, and spaces between digit pairs are
// dropped. Any other digit count, such as 10, 11 or 14, and any non-hex digit give NotHex rather
// than WrongLength.
TEST(AdapterSettings, Mercury230PasswordIsTwelveHexDigitsInBytes4To9) {
    expectWrites({
        {"TMercury230", Kind::Password, {"010203040506"}, S::Ok, 4, "010203040506"},
        {"TMercury230ART", Kind::Password, {"0a0b0c0d0e0f"}, S::Ok, 4, "0A0B0C0D0E0F"},
        {"TMercury230ART2", Kind::Password, {"01 02 03 04 05 06"}, S::Ok, 4, "010203040506"},
        {"TMercury230", Kind::Password, {"0102030405"}, S::NotHex},
        {"TMercury230", Kind::Password, {"01020304050607"}, S::NotHex},
        {"TMercury230", Kind::Password, {"0102030405GG"}, S::NotHex},
        {"TMercury230", Kind::Password, {"01020304050"}, S::NotHex},
        {"TMercury230", Kind::AccessLevel, {"1"}, S::NotKept},
    });
}

// In this family byte 4 holds the access level, a number 0..255 stored as one hex byte (255
// becomes FF, 256 is OutOfRange). The password therefore starts one byte later, at byte 5.
TEST(AdapterSettings, Mercury230RCAccessLevelInByte4AndPasswordInBytes5To10) {
    expectWrites({
        {"TMercury230AR", Kind::AccessLevel, {"2"}, S::Ok, 4, "02"},
        {"TMercury230ART_RC", Kind::AccessLevel, {"255"}, S::Ok, 4, "FF"},
        {"TMercury230ART2_RC", Kind::AccessLevel, {"0"}, S::Ok, 4, "00"},
        {"TMercury230M220", Kind::AccessLevel, {"2"}, S::Ok, 4, "02"},
        {"TMercury230ARTDayArch", Kind::AccessLevel, {"2"}, S::Ok, 4, "02"},
        {"TMercury230AR", Kind::AccessLevel, {"256"}, S::OutOfRange},
        {"TMercury230AR", Kind::Password, {"111111111111"}, S::Ok, 5, "111111111111"},
        {"TMercury230ARTArch30m", Kind::Password, {"111111111111"}, S::Ok, 5, "111111111111"},
        {"TMercury230ARTJournalArch", Kind::Password, {"111111111111"}, S::Ok, 5, "111111111111"},
        {"TMercury230AR", Kind::Password, {"31415"}, S::NotHex},
        // An archive of the M220 that is no member of the family.
        {"TMercury230M220DayArch", Kind::Password, {"111111111111"}, S::NotKept},
    });
}

// Two numbers are stored back to back from byte 2, least significant byte first. 305419896 is
// 0x12345678 and becomes 78563412 in bytes 2..5, and 4660 is 0x1234 and becomes 3412 in bytes
// 6..7. 2^32 and 65536 overflow their widths, a fraction is refused, and exactly two texts are
// needed.
TEST(AdapterSettings, PlcTimerValuesAreCodec6InBytes2To5And6To7) {
    expectWrites({
        {"TPLCTimerAdapter", Kind::Value, {"305419896", "4660"}, S::Ok, 2, "785634123412"},
        {"TPLCTimerAdapter", Kind::Value, {"4294967295", "65535"}, S::Ok, 2, "FFFFFFFFFFFF"},
        {"TPLCTimerAdapter", Kind::Value, {"0", "0"}, S::Ok, 2, "000000000000"},
        {"TPLCTimerAdapter", Kind::Value, {"4294967296", "0"}, S::OutOfRange},
        {"TPLCTimerAdapter", Kind::Value, {"1", "65536"}, S::OutOfRange},
        {"TPLCTimerAdapter", Kind::Value, {"1.5", "1"}, S::OutOfRange},
        {"TPLCTimerAdapter", Kind::Value, {"1"}, S::WrongCount},
        {"TPLCTimerAdapter", Kind::Value, {"1", "2", "3"}, S::WrongCount},
        {"TPLCComutatorAdapter", Kind::Value, {"1", "2"}, S::NotKept},
    });
}

// Refusal texts state the limit and, where there is one, the length or value given. Count refusals
// and NotKept refusals name the class instead.
TEST(AdapterSettings, RefusalsNameTheLimit) {
    struct Message {
        const char* adapter;
        Kind kind;
        std::vector<std::string> texts;
        const char* text;
    };
    const Message messages[] = {
        {"TSETAdapter",
         Kind::Password,
         {"12345"},
         "the password takes exactly 6 characters, not 5"},
        {"TC6823Adapter",
         Kind::Password,
         {"123456789"},
         "the password takes at most 8 characters, not 9"},
        {"TPSC3_4Adapter", Kind::Text, {"é"}, "the text takes printable ASCII characters only"},
        {"TMercury230", Kind::Password, {"12"}, "the password takes 12 hex digits"},
        {"TPLCTimerAdapter",
         Kind::Value,
         {"1", "70000"},
         "value 2 takes a whole number from 0 to 65535, not \"70000\""},
        {"TPLCTimerAdapter", Kind::Value, {"1"}, "TPLCTimerAdapter takes 2 values, not 1"},
        {"TMultical3B", Kind::Password, {"1"}, "TMultical3B keeps no password"},
    };
    for (const Message& m : messages) {
        EXPECT_EQ(createAdapter(m.adapter)->WriteSetting(m.kind, m.texts).Text, m.text)
            << m.adapter;
    }
}

// The address, the request mask and the setting fields share one settings text, so each write must
// patch only its own bytes.
TEST(AdapterSettings, WritesLeaveTheAddressAndTheRequestMaskAlone) {
    auto c6823 = createAdapter("TC6823Adapter");
    c6823->SetAddress(42);
    ASSERT_TRUE(c6823->WriteSetting(Kind::Password, {"12345678"}).ok());
    EXPECT_EQ(c6823->GetAddress(), 42);

    auto psc = createAdapter("TPSC3_4Adapter");
    psc->SetAddress(123);
    // Marking one parameter and storing the mask gives bytes 16 on a value set before any write,
    // for comparison afterwards.
    psc->Parameters[6].InBase = 1;
    psc->StoreRequestMask();
    // Characters 32 on are bytes 16..20, the request mask.
    const std::string mask = psc->Settings.substr(32);
    ASSERT_TRUE(psc->WriteSetting(Kind::Text, {"ABCDEFGHIJKLM"}).ok());
    // The long text goes first, so the short write must zero-fill the rest of bytes 3..15 rather
    // than keep the end of the first text.
    ASSERT_TRUE(psc->WriteSetting(Kind::Text, {"31415"}).ok());
    EXPECT_EQ(psc->GetAddress(), 123);
    // Characters 6..31 are bytes 3..15, the whole text field.
    EXPECT_EQ(psc->Settings.substr(6, 26), "33313431350000000000000000");  // no tail left over
    EXPECT_EQ(psc->Settings.substr(32), mask);

    auto set2 = createAdapter("TSET2Adapter");
    ASSERT_TRUE(set2->WriteSetting(Kind::Flag, {"1"}).ok());
    ASSERT_TRUE(set2->WriteSetting(Kind::Password, {"123456"}).ok());
    // Flag in byte 0, bytes 1..3 still zero, password in bytes 4..9: two writes to separate fields
    // both remain.
    EXPECT_EQ(set2->Settings.substr(0, 20), "01000000313233343536");
}

// A two-character text keeps its one byte and is padded with zeros to 21 bytes, 42 characters,
// before the password goes into bytes 4..9. A 50-character text is cut back to 42 characters.
TEST(AdapterSettings, ASettingsTextOfAnotherLengthIsMadeWholeFirst) {
    auto a = createAdapter("TSETAdapter");
    a->Settings = "AB";
    const TSettingResult r = a->WriteSetting(Kind::Password, {"123456"});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(a->Settings, "AB000000313233343536" + std::string(22, '0'));
    a->Settings = std::string(50, 'F');
    ASSERT_TRUE(a->WriteSetting(Kind::Password, {"123456"}).ok());
    EXPECT_EQ(a->Settings.size(), 42u);
}

// Every field lies before the request mask, fits its form and overlaps neither another
// field of the class nor the address the class keeps in its settings.
TEST(AdapterSettings, EveryClassKeepsItsFieldsApart) {
    // All five kinds are checked for every class, so fields of different kinds in one class are
    // tested against each other too.
    const Kind kinds[] = {Kind::Password, Kind::AccessLevel, Kind::Flag, Kind::Text, Kind::Value};
    std::set<std::string_view> keeping;
    for (const TAdapterClass& c : AdapterClasses()) {
        // One flag per settings byte; 21 is the whole settings length.
        std::vector<bool> used(21, false);
        const TAddressStorage& address = c.AddressStorage;
        // Bytes the address takes: 3 for PSC digits, 8 for decimal text, the codec size for a
        // codec address and none otherwise. They are marked before any field, so a field that
        // covers the address fails like an overlap.
        const std::size_t addressBytes = address.Place == AddressPlace::PscDigits     ? 3
                                         : address.Place == AddressPlace::DecimalText ? 8
                                         : address.Place == AddressPlace::Codec       ? address.Size
                                                                                      : 0;
        for (std::size_t b = address.Offset; b < address.Offset + addressBytes; ++b) used[b] = true;
        for (const Kind kind : kinds) {
            for (const TSettingField& f : c.SettingFieldsOf(kind)) {
                // A set, so a class that keeps several fields counts once.
                keeping.insert(c.Name);
                const bool numeric =
                    kind == Kind::AccessLevel || kind == Kind::Flag || kind == Kind::Value;
                // Access level, flag and value must use the number form, and password and text
                // must not.
                EXPECT_EQ(f.Form == SettingForm::Number, numeric) << c.Name;
                EXPECT_LE(f.MinLength, f.Size) << c.Name;
                // Ending at byte 16 at the latest keeps fields off the request mask. The ASSERT
                // also stops this test before the loop below could index past used.
                ASSERT_LE(f.Offset + f.Size, 16) << c.Name;
                for (std::size_t b = f.Offset; b < std::size_t{f.Offset} + f.Size; ++b) {
                    EXPECT_FALSE(used[b]) << c.Name << " byte " << b;
                    used[b] = true;
                }
            }
        }
    }
    // The seven families and their descendants.
    EXPECT_EQ(keeping.size(), 41u);
}

}  // namespace
}  // namespace voz
