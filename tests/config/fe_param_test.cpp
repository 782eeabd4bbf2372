/*
 * Checks how a parameter taken from a fresh root section stores its values. Strings are typed and
 * cut by their length, wide strings and floats are kept as fixed little-endian bytes, buffers too
 * short for a read give zero, and array writes keep the declared type. The last test round-trips
 * extended values through their ten-byte form.
 */
#include "config/fe_param.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "config/fe_root_section.h"

namespace voz {
namespace {

// The byte cases bracket the cutoff. Up to 255 bytes stay a byte array, 256 switches to the long
// form, and 5000 bytes are cut to 4096, so size and count both equal the bytes that are kept.
TEST(ParamTest, StringsAreCutAndTypedByLength) {
    struct Case {
        std::size_t length;
        std::uint8_t type;
        std::uint32_t size;
    };
    auto root = NewRootSection();
    for (const Case& c : {Case{255, feByteArray, 255}, Case{256, feLongByteArray, 256},
                          Case{300, feLongByteArray, 300}, Case{5000, feLongByteArray, 4096}}) {
        // Slot 0 is fetched again in each round, so each case overwrites what the previous one
        // left, and the type must follow the new length.
        auto param = root->GetParam(0, true, 0);
        param->SetAsString(Bytes(c.length, 'z'));
        EXPECT_EQ(param->GetType(), c.type) << c.length;
        EXPECT_EQ(param->GetSize(), c.size) << c.length;
        EXPECT_EQ(param->GetCount(), c.size) << c.length;
    }
    // Wide lengths count code units. 255 units make 510 bytes, 256 units switch to the long form,
    // and 3000 units (6000 bytes) are cut to 4096 bytes, which is why the count is checked as size
    // / 2.
    for (const Case& c : {Case{255, feWordArray, 510}, Case{256, feLongWordArray, 512},
                          Case{3000, feLongWordArray, 4096}}) {
        auto param = root->GetParam(0, true, 0);
        param->SetAsWideString(std::u16string(c.length, u'Ж'));
        EXPECT_EQ(param->GetType(), c.type) << c.length;
        EXPECT_EQ(param->GetSize(), c.size) << c.length;
        EXPECT_EQ(param->GetCount(), c.size / 2) << c.length;
    }
}

TEST(ParamTest, WideStringsAreLittleEndianUtf16) {
    auto param = NewRootSection()->GetParam(0, true, 0);
    param->SetAsWideString(u"Aж");
    Bytes buffer;
    param->ReadBuffer(buffer);
    EXPECT_EQ(buffer, Bytes("\x41\x00\x36\x04", 4));
}

TEST(ParamTest, ShortBuffersReadAsZero) {
    auto param = NewRootSection()->GetParam(0, true, feDWord);
    EXPECT_TRUE(param->IsEmpty());
    EXPECT_EQ(param->GetAsByte(), 0);
    param->SetAsWord(0xBEEF);
    // A byte read takes the low byte of the two stored. Reads wider than two bytes return zero
    // instead of failing.
    EXPECT_EQ(param->GetAsByte(), 0xEF);
    EXPECT_EQ(param->GetAsInteger(), 0);
    EXPECT_EQ(param->GetAsDouble(), 0.0);
    EXPECT_EQ(param->GetAsExtended(), 0.0L);
}

TEST(ParamTest, SetArrayKeepsTheTypeAndClearEmpties) {
    auto param = NewRootSection()->GetParam(0, true, feDWordArray);
    param->SetArray("12345678", 2, 3);
    EXPECT_EQ(param->GetType(), feDWordArray);
    EXPECT_EQ(param->GetCount(), 2u);
    param->SetArray("12345678", 2, 5);  // no such element width
    EXPECT_EQ(param->GetSize(), 0u);
    param->SetAsByte(1);
    param->Clear();
    EXPECT_EQ(param->GetType(), feEmpty);
    EXPECT_TRUE(param->IsEmpty());
}

TEST(ParamTest, FloatsAreStoredInTheirIeeeForms) {
    auto param = NewRootSection()->GetParam(0, true, 0);
    param->SetAsSingle(1.0f);
    Bytes buffer;
    param->ReadBuffer(buffer);
    EXPECT_EQ(buffer, Bytes("\x00\x00\x80\x3F", 4));
    param->SetAsDouble(1.0);
    param->ReadBuffer(buffer);
    EXPECT_EQ(buffer, Bytes("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8));
    param->SetAsExtended(-1.0L);
    param->ReadBuffer(buffer);
    EXPECT_EQ(buffer, Bytes("\x00\x00\x00\x00\x00\x00\x00\x80\xFF\xBF", 10));
}

TEST(ExtendedTest, ValuesSurviveTheTenByteForm) {
    const Extended values[] = {0.0L,
                               -0.0L,
                               1.0L,
                               -123.456L,
                               1e4000L,
                               std::numeric_limits<Extended>::min(),
                               std::numeric_limits<Extended>::denorm_min(),
                               std::numeric_limits<Extended>::max(),
                               std::numeric_limits<Extended>::infinity()};
    for (Extended v : values) {
        const Extended back = DecodeExtended(EncodeExtended(v));
        EXPECT_EQ(back, v) << static_cast<double>(v);
        // Equality cannot tell 0.0 from -0.0, so the sign bit is compared on its own.
        EXPECT_EQ(std::signbit(back), std::signbit(v));
    }
    // NaN never compares equal, so after the round trip only its NaN-ness is checked.
    EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(std::nanl("")))));
}

}  // namespace
}  // namespace voz
