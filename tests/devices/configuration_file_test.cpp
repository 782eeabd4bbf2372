// Configuration files of a concentrator: what a file may hold and how the device's file
// operations report their failures; a refused configuration is never written.
#include "devices/configuration_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "adapters/adapter_descriptor.h"
#include "base/virtual_event_loop.h"
#include "device_rig.h"
#include "devices/zereda.h"
#include "support/temp_dir.h"

namespace voz {
namespace {

struct FileCase {
    const char* name;
    std::string contents;
    std::optional<std::string> image;
};

// Hex text is accepted in either case and with spaces or line breaks anywhere, and comes back as
// upper-case hex. A file with any byte that is not hex or white space is read as raw bytes and
// hex-encoded, so "0A\x01" gives 30 41 01, the character codes of '0' and 'A'. A hex-only file
// with an odd digit count is refused rather than read as raw bytes. Empty and blank files are
// refused too.
TEST(ConfigurationImageOfFile, AcceptedForms) {
    const FileCase cases[] = {
        {"upper-case hex", "00FF1A", "00FF1A"},
        {"lower case", "00ff1a", "00FF1A"},
        {"line breaks and spaces", "00 FF\r\n1a\n", "00FF1A"},
        {"raw bytes", std::string("\x00\xFF\x1A", 3), "00FF1A"},
        {"raw bytes that start like hex", "0A\x01", "304101"},
        {"odd number of hex digits", "00F", std::nullopt},
        {"empty file", "", std::nullopt},
        {"only white space", " \r\n", std::nullopt},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ConfigurationImageOfFile(c.contents), c.image);
    }
}

// Binary mode returns raw bytes and CR LF exactly as stored; a file that cannot be opened yields
// an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement, so a following read or
// load sees the contents.
void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// Each test starts from a device with serial 0x1234 and one adapter at address 42, and `image`
// holds the configuration text that device builds. Saved files and loaded fields are compared
// against these values.
class ConfigurationFileDevice : public ::testing::Test {
  protected:
    ConfigurationFileDevice() {
        auto& e = device.Eprom();
        e.SerialNumber = 0x1234;
        e.Adapters.push_back(CreateDescriptorAdapter(TConcentratorModel::Zereda44102, 1, &e));
        e.Adapters[0]->Address = 42;
        EXPECT_TRUE(device.BuildConfiguration(image));
    }

    VirtualEventLoop loop;
    TZereda44102 device{loop};
    test::TempDir dir;
    std::string image;
};

// A saved file holds exactly the image text. Two other forms of that image must load into a fresh
// device and restore the same adapter and serial: lower case broken by CR LF, and the raw decoded
// bytes.
TEST_F(ConfigurationFileDevice, SavesTheImageTextAndLoadsItsForms) {
    const std::string path = dir.file("a.cfg");
    ASSERT_TRUE(device.SaveConfigurationFile(path));
    EXPECT_EQ(readFile(path), image);

    std::string lower;
    for (std::size_t i = 0; i < image.size(); ++i) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(image[i])));
        // Inserts CR LF after every 64th character (i = 63, 127, …), so the loader has to skip
        // line breaks inside the hex.
        if (i % 64 == 63) lower += "\r\n";
    }
    const std::string raw = *fromHex(image);
    for (const std::string& contents : {lower, raw}) {
        TZereda44102 other{loop};
        writeFile(path, contents);
        ASSERT_TRUE(other.LoadConfigurationFile(path)) << other.Result().Text;
        ASSERT_EQ(other.Eprom().Adapters.size(), 1u);
        EXPECT_EQ(other.Eprom().Adapters[0]->Address, 42);
        EXPECT_EQ(other.Eprom().SerialNumber, 0x1234);
    }
}

// Every failing file operation returns false and leaves result code 1 with a text specific to the
// failure; the last case ends with code 10 instead.
TEST_F(ConfigurationFileDevice, Failures) {
    EXPECT_FALSE(device.LoadConfigurationFile(dir.file("missing.cfg")));
    EXPECT_EQ(device.Result(), (TResultCode{1, "Ошибка чтения файла!"}));

    writeFile(dir.file("odd.cfg"), "ABC");
    EXPECT_FALSE(device.LoadConfigurationFile(dir.file("odd.cfg")));
    EXPECT_EQ(device.Result(), (TResultCode{1, "Ошибка чтения файла!"}));

    // Well-formed hex that fails the checksum is refused, and the device keeps its one adapter, so
    // a rejected load does not replace the current configuration.
    writeFile(dir.file("bad.cfg"), std::string(8960, '0'));
    EXPECT_FALSE(device.LoadConfigurationFile(dir.file("bad.cfg")));
    EXPECT_EQ(device.Result(), (TResultCode{1, "Неверная контрольная сумма конфигурации"}));
    EXPECT_EQ(device.Eprom().Adapters.size(), 1u);

    EXPECT_FALSE(device.SaveConfigurationFile(dir.file("no/such/folder.cfg")));
    EXPECT_EQ(device.Result(), (TResultCode{1, "Ошибка записи в файл!"}));

    // A configuration the image cannot hold is refused before the file is touched.
    const std::string kept = dir.file("kept.cfg");
    writeFile(kept, "previous");
    device.Eprom().ClockCorrection = 9000;
    EXPECT_FALSE(device.SaveConfigurationFile(kept));
    // The file still reads "previous", showing the refusal with code 10 comes from building the
    // image and happens before any write is attempted.
    EXPECT_EQ(device.Result().Code, 10);
    EXPECT_EQ(readFile(kept), "previous");
}

// A configuration the image cannot hold never reaches the line.
TEST(ConfigurationWrite, RefusedBuildSendsNothing) {
    // A 300-character text makes the configuration build fail with code 10. The result text names
    // the text field, and the rig records no written frame. The device is detached from the port
    // at the end.
    test::DeviceRig rig;
    TZereda44102 device{rig.loop};
    device.setPort(&rig.port);
    device.Eprom().HasText = true;
    device.Eprom().Text = std::string(300, 'x');
    EXPECT_FALSE(device.WriteConfiguration());
    EXPECT_EQ(device.Result().Code, 10);
    EXPECT_NE(device.Result().Text.find("текст"), std::string::npos) << device.Result().Text;
    EXPECT_TRUE(rig.writes().empty());
    device.setPort(nullptr);
}

}  // namespace
}  // namespace voz
