/*
 * Fills a radio-channel EPROM model with reproducible random content for tests. Every draw comes
 * from one generator seeded in the constructor, in a fixed order, so a seed always gives the same
 * configuration and reordering draws changes it. fill sets the header, schedule, adapters, bases,
 * text and password. It then places the program code and the sender area past the offset that
 * follows the adapter descriptors. addAdapter picks a registered class and draws its descriptor
 * fields, and fillSender draws a sender block.
 */
#pragma once

#include <random>
#include <string>

#include "adapters/adapter_registry.h"
#include "adapters/catalogue_adapter.h"
#include "adapters/zereda44102rc_eprom.h"

namespace voz {

// Seeded random radio-channel configurations that the image holds as they are: every value
// within its field, the program code and the sender area after the descriptors.
class RandomRCConfiguration {
  public:
    explicit RandomRCConfiguration(unsigned seed) : rng_(seed) {}

    // Both bounds are inclusive.
    int pick(int min, int max) { return std::uniform_int_distribution<int>(min, max)(rng_); }
    bool chance() { return pick(0, 1) == 1; }

    // Upper-case digits, two per byte, each drawn separately; hex(0) is empty.
    std::string hex(std::size_t bytes) {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string text(2 * bytes, '0');
        for (char& c : text) c = digits[pick(0, 15)];
        return text;
    }

    // An adapter of a registered class with its descriptor's fields drawn at random.
    void addAdapter(TZereda44102RCEprom& e) {
        // The registry of this concentrator model. The drawn entry's code is copied into the
        // adapter so the descriptor carries the code the registry gives that class.
        const auto registry = AdapterRegistry(TConcentratorModel::Zereda44102RC);
        const TAdapterRegistryEntry& entry =
            registry[static_cast<std::size_t>(pick(0, static_cast<int>(registry.size()) - 1))];
        auto a = entry.Class->Create(&e);
        a->Attributes.Code = static_cast<std::uint8_t>(entry.Code);
        a->Address = static_cast<std::uint8_t>(pick(0, 255));
        a->Channel = static_cast<std::uint8_t>(pick(0, 7));
        a->ChannelExtra = pick(0, 127);
        a->BaudIndex = static_cast<std::uint8_t>(pick(0, 15));
        a->LineCodeA = pick(0, 3);
        a->LineCodeB = pick(0, 3);
        a->LineFlag = static_cast<std::uint8_t>(pick(0, 1));
        a->Timeout = static_cast<std::uint8_t>(pick(0, 255));
        a->Attempts = static_cast<std::uint8_t>(pick(0, 31));
        // 21 random bytes, the whole settings length, with no attention to any family's field
        // layout.
        a->Settings = hex(21);
        // At most the first 40 parameters get a drawn in-base flag, however large Count is.
        for (int j = 0; j < a->Count && j < 40; ++j)
            a->Parameters[static_cast<std::size_t>(j)].InBase = chance();
        a->UpdateCaption();
        e.Adapters.push_back(std::move(a));
    }

    TDateTime switchDate() {
        // One time in four there is no switch date (0). Otherwise the date is in 1999, on the
        // hour, with the day capped at 28 so any month is valid. A failed encoding also gives 0.
        if (pick(0, 3) == 0) return 0;
        return EncodeDateTime({1999, pick(1, 12), pick(1, 28), pick(0, 23), 0, 0, 0}).value_or(0);
    }

    void fill(TZereda44102RCEprom& e, int adapters) {
        e.SerialNumber = static_cast<std::uint16_t>(pick(0, 0xFFFF));
        e.NetNumber = static_cast<std::uint8_t>(pick(0, 255));
        e.RamTop = pick(1, 16384);
        e.EpromTop = pick(1, 16384);
        e.FlashTop = pick(1, 16384);
        // Only multiples of 800 are drawn, from 0 to 800 * 4095.
        e.AuxTime = 800 * pick(0, 4095);
        e.AuxCode = pick(0, 15);
        e.SpeedIndex = static_cast<std::uint8_t>(pick(0, 15));
        e.SpeedMode = pick(0, 3);
        e.SpeedFlag = pick(0, 1);
        e.Line2Index = pick(0, 15);
        e.Line2Mode = pick(0, 3);
        e.Line2Flag = pick(0, 1);
        // Starts at 1, while the other speed indices may be 0.
        e.DealerIndex = pick(1, 15);
        e.DealerMode = pick(0, 3);
        e.DealerFlag = pick(0, 1);
        e.SummerSwitch = switchDate();
        e.WinterSwitch = switchDate();
        e.WatchDog = pick(0, 0xFFFF);
        e.DailyRestart = chance();
        e.ScheduleCount = 0;
        for (std::size_t i = 0; i < e.Schedule.size(); ++i) {
            e.Schedule[i] = chance() ? -1 : e.ScheduleTime(pick(0, 23), pick(0, 59));
            // ScheduleCount ends as one past the last positive entry; -1 marks an unused slot and
            // does not extend it.
            if (e.Schedule[i] > 0) e.ScheduleCount = static_cast<int>(i) + 1;
        }
        for (int i = 0; i < adapters; ++i) addAdapter(e);
        // Set after the loop, to the number of adapters pushed above.
        e.AdapterCount = static_cast<std::uint8_t>(adapters);
        // Between none and all bases get content, and bases past the drawn count keep what they
        // had.
        const int bases = pick(0, TZeredaBase::Count);
        for (int b = 0; b < bases; ++b) {
            TZeredaBase& base = e.Bases[static_cast<std::size_t>(b)];
            base.Kind = pick(1, 255);
            base.Memory = pick(0, 15);
            base.MemoryHigh = pick(0, 15);
            base.StartAddress = pick(0, 0xFFFFFF);
            base.DateFormat = pick(0, 15);
            base.DateFormat2 = pick(0, 15);
            base.RecordLength = pick(0, 0xFFFF);
            base.MaxRecords = pick(0, 0xFFFF);
            base.BufferAddress = pick(0, 0xFFFF);
            base.PollCount = pick(0, 255);
            base.PeriodCode = pick(0, 255);
            base.AdapterCount = pick(0, 255);
            for (auto& bits : base.AdapterBits) bits = static_cast<std::uint8_t>(pick(0, 255));
        }
        e.HasText = chance();
        if (e.HasText) {
            e.TextFlags = pick(0, 3);
            e.Text.clear();
            // Up to MaxText characters from 32..255, so no control codes.
            for (int k = pick(0, TZereda44102RCEprom::MaxText); k > 0; --k)
                e.Text.push_back(static_cast<char>(pick(32, 255)));
        }
        e.TextByte1 = pick(0, 255);
        e.TextByte2 = pick(0, 255);
        // Periods are multiples of 50 up to 12750.
        e.TextPeriod1 = 50 * pick(0, 255);
        e.TextPeriod2 = 50 * pick(0, 255);
        e.TextParam = pick(0, 255);
        e.TextPeriod = 50 * pick(0, 255);
        e.PasswordHex = hex(7);
        e.ClockCorrection = pick(0, 9999);

        // First free offset: one past where the second checksum lies for this many adapters. The
        // program code and the sender area are drawn from here on so they follow the descriptors.
        int free = TZereda44102RCEprom::Checksum2At(adapters) + 1;
        e.Programm = {};
        e.Programm.Kind = pick(0, 2);
        if (e.Programm.IsProgram()) {
            // Only kind 2 is placed after the free offset; other program kinds take any 24-bit
            // start.
            e.Programm.Start = e.Programm.Kind == 2 ? free + pick(0, 100) : pick(0, 0xFFFFFF);
            // A multiple of 5, up to 300 bytes.
            e.Programm.Length = 5 * pick(0, 60);
            e.Programm.Param1 = pick(0, 255);
            e.Programm.Param2 = pick(0, 255);
            e.Programm.Param3 = pick(0, 0xFFFF);
            e.Programm.Param4 = pick(0, 255);
            e.Programm.Param5 = pick(0, 0xFFFF);
            e.Programm.MainFlag = chance();
            e.Programm.Flag1 = chance();
            e.Programm.Flag2 = chance();
            e.Programm.Flag3 = chance();
            e.Programm.Flag4 = chance();
            if (e.Programm.Kind == 2) {
                e.Programm.Code = hex(static_cast<std::size_t>(e.Programm.Length));
                // Only for kind 2 do program bytes occupy the image, so only then does the sender
                // area move past them.
                free = e.Programm.Start + e.Programm.Length;
            }
        }
        e.Sender = {};
        // Half the time the sender stays as the reset above left it.
        if (chance()) fillSender(e.Sender, free + pick(0, 100));
    }

    void fillSender(TZeredaSender& s, int areaStart) {
        // Only these five modes are drawn.
        static constexpr int modes[] = {0, 1, 2, 6, 7};
        s.Mode = modes[pick(0, 4)];
        s.Enabled = pick(1, 255);
        s.Param8 = pick(0, 255);
        s.Flag0 = pick(0, 1);
        s.Code16 = pick(64, 127);
        s.Code20 = pick(64, 127);
        s.Flag6 = chance();
        s.Flag7 = chance();
        s.Param32 = pick(0, 255);
        s.Code36 = pick(64, 127);
        s.AreaStart = areaStart;
        s.Param48 = pick(0, 0xFFFF);
        s.Param52 = pick(0, 0xFFFF);
        for (TZeredaSenderWindow& w : s.Windows) {
            // Start and end times are whole minutes of one day, turned into day fractions by
            // minutes().
            w = {pick(0, 0xFFFF), pick(0, 0xFFFF), minutes(pick(0, 1439)), minutes(pick(0, 1439))};
        }
        for (TZeredaSenderFrames& list : s.Lists) {
            // Each list gets 0..5 frames, each with up to 128 and 64 random bytes of hex.
            list.resize(static_cast<std::size_t>(pick(0, 5)));
            for (TZeredaSenderFrame& f : list) {
                f = {pick(0, 0xFFFF),
                     pick(0, 0xFFFF),
                     pick(0, 255),
                     pick(0, 255),
                     pick(0, 255),
                     hex(static_cast<std::size_t>(pick(0, 128))),
                     hex(static_cast<std::size_t>(pick(0, 64)))};
            }
        }
        for (TZeredaSenderSlot& slot : s.Slots) {
            slot.SlotCode = pick(0, 63);
            // A zero slot code always goes with kind 0.
            slot.SlotKind = slot.SlotCode == 0 ? 0 : pick(0, 3);
        }
    }

    // Minutes to a day fraction: 720 gives 0.5.
    static TDateTime minutes(int m) { return m / 1440.0; }

  private:
    std::mt19937 rng_;
};

}  // namespace voz
