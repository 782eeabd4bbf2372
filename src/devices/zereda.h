#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "adapters/zereda44102_eprom.h"
#include "adapters/zereda44102rc_eprom.h"
#include "devices/archive_record.h"
#include "devices/date_time.h"
#include "devices/device.h"
#include "devices/eprom.h"
#include "devices/zereda_requests.h"

namespace voz {

using zereda::TArchiveInfo;
using zereda::TSelfTestFlags;
using zereda::TVersion;

// Outcome of a transit: the exchange with the concentrator, its transit status byte and what
// the device behind the channel answered.
struct TTransitCmdResult {
    TResultCode ResultCode = results::InProgress;
    std::uint8_t Status = 0;
    Bytes Answer;
};

// Concentrator frames, addressing and answer recognition over the device engine. The framing
// (ASCII or escaped bytes) is a descriptor; the engine stays the same.
class TCustomZereda : public TDevice {
  public:
    explicit TCustomZereda(EventLoop& loop);
    ~TCustomZereda() override;

    std::uint8_t SenderIDCount = 0;
    std::int32_t CurrentSenderId() const { return currentSenderId_; }
    std::uint8_t SenderId = 0;
    bool ByteFraming = false;
    // Remembered after a successful WritePassword (at most seven characters).
    std::string Password;

    // Hex text of the last recognised answer: status byte and data.
    std::string AnswerData() const;
    // The decoded bytes of the last frame recognised.
    Bytes RawAnswer() const;
    // The data bytes of the last answer after the status byte.
    Bytes AnswerBytes() const;

    Bytes BuildPacket(const std::string& Data) override;
    bool BeforeExecute(std::uint8_t Try) override;
    std::string ExtractAnswer(const Bytes& RxBuffer) override;
    bool RecogniseAnswer(Bytes& RxBuffer) override;

    void NextSenderId();
    static Bytes EncodePassword(const std::string& password) {
        return zereda::EncodePassword(password);
    }
    static Bytes EncodePassword2(const std::string& password) { return EncodePassword(password); }
    // Writes a new password; on success it is remembered.
    bool WritePassword(const std::string& password);

    TCustomEprom& Eprom() { return *eprom_; }

  protected:
    virtual const zereda::Framing& framing() const;
    // Runs a request given as bytes; the result stays in the device.
    TResultCode execute(const Bytes& payload, std::uint32_t timeFactor = 1);
    TResultCode execute(const Bytes& payload, std::uint32_t timeFactor, std::uint32_t tries);

    std::unique_ptr<TCustomEprom> eprom_;

  private:
    std::atomic<std::int32_t> currentSenderId_{-1};
    // Written by the reader while recognising.
    mutable std::mutex answerMutex_;
    std::string answerData_;
    Bytes rawAnswer_;
};

// Configuration transfer and the command set common to both models.
class TZereda : public TCustomZereda {
  public:
    using TCustomZereda::TCustomZereda;

    std::string ImageCopy;
    bool KeepImageCopy = false;

    virtual zereda::Model model() const = 0;
    virtual int ModelConstant() const = 0;

    virtual std::int32_t FindRecord(TDateTime) { return -1; }
    // The record read in blocks and decoded; none, with the reason in the result, when a block
    // request failed or the record is not one.
    virtual std::unique_ptr<TZeredaRecord> ReadRecord(std::int32_t Number);
    // Sets the result: a record without blocks for a wrong check byte (unless
    // DecodeBadCheckRecords) or date, none for a text that cannot be a record.
    virtual std::unique_ptr<TZeredaRecord> DecodeRecord(std::string_view HexText) = 0;
    // A record whose check byte is wrong is decoded all the same, its result still saying so:
    // for a view that shows such values marked instead of dropping them.
    bool DecodeBadCheckRecords = false;
    // The current values of the configuration's adapter Index.
    virtual std::unique_ptr<TZeredaDataBlock> ReadAdapter(int Index) = 0;
    virtual bool ArchiveInfo(int Index, TArchiveInfo& Info) = 0;
    virtual bool ReadVersion(TVersion& Version);
    virtual TDateTime ReadClock();
    virtual bool SetClock(TDateTime Time);
    virtual TDateTime ReadClockCompensated(std::uint32_t& Delay);
    virtual bool SetClockOnce(TDateTime Time);
    virtual std::int32_t CurrentRecordNumber();
    virtual std::int32_t RecordCapacity();
    virtual void SendFE();
    virtual bool StartSelfTest();
    virtual bool ReadSelfTest(TSelfTestFlags& Flags);
    virtual void WriteDeviceImage(const std::string& HexImage);

    // The configuration memory's image moved in blocks through the non-volatile memory and
    // read into or built from the configuration (Eprom). The result stays in the device.
    virtual bool ReadConfiguration();
    virtual bool WriteConfiguration();
    // Reads back as many EPROM bytes as the configuration's image takes and compares them with
    // it: the offset of the first byte that differs; none when all agree, and none when the
    // image would not build or the read failed (the result then says why).
    std::optional<std::size_t> ConfigurationReadBackDifference();
    virtual bool ParseConfiguration(std::string_view Image);
    // The image of the configuration; empty, with the reason in the result, when the
    // configuration holds what the image cannot.
    virtual bool BuildConfiguration(std::string& Image);
    virtual bool SaveConfigurationFile(const std::string& FileName);
    virtual bool LoadConfigurationFile(const std::string& FileName);

    void ReadBlock(std::uint32_t Address, std::uint32_t Count, std::string& Data,
                   std::uint8_t Memory) override;
    void WriteBlock(std::uint32_t Address, const std::string& HexData, std::uint8_t Memory,
                    std::uint32_t Count) override;

    // Reads the serial number (the first two bytes of the non-volatile memory) into the
    // configuration memory, for the key byte of protected writes.
    bool ReadSerialNumber();
    std::uint8_t KeyByte() const { return zereda::KeyByte(eprom_->SerialNumber); }

  protected:
    // Bytes a record of the archive addressed has, by the configuration.
    virtual std::uint32_t recordLength() const = 0;
    // The request of an archive command (record number, capacity, record block, find).
    virtual Bytes archiveRequest(std::uint8_t command) const {
        return std::string(1, static_cast<char>(command));
    }
    // Progress start, one request, progress done.
    TResultCode command(const std::string& action, int size, const Bytes& payload,
                        std::uint32_t timeFactor = 1, std::uint8_t type = 0);
};

class TZereda44102 : public TZereda {
  public:
    explicit TZereda44102(EventLoop& loop);
    ~TZereda44102() override;

    TZereda44102Eprom& Eprom() { return static_cast<TZereda44102Eprom&>(*eprom_); }

    // Send the payload bytes alone (escaped framing only).
    bool RawFrames = false;

    zereda::Model model() const override { return zereda::Model::Zereda44102; }
    int ModelConstant() const override { return 15; }
    Bytes BuildPacket(const std::string& Data) override;

    std::int32_t FindRecord(TDateTime Time) override;
    std::unique_ptr<TZeredaRecord> DecodeRecord(std::string_view HexText) override;
    std::unique_ptr<TZeredaDataBlock> ReadAdapter(int Index) override;
    bool ArchiveInfo(int Index, TArchiveInfo& Info) override;

  protected:
    // The archive's memory address on this model.
    static constexpr std::uint32_t ArchiveStart = 5632;

    std::uint32_t recordLength() const override;
    // The search parameters for Time; none when the archive cannot be searched by date.
    virtual std::optional<Bytes> findRecordParameters(TDateTime Time) const;
    // For the models whose configuration memory extends this one's.
    TZereda44102(EventLoop& loop, std::unique_ptr<TZereda44102Eprom> eprom);
    const zereda::Framing& framing() const override;
};

class TZereda44102RC : public TZereda44102 {
  public:
    explicit TZereda44102RC(EventLoop& loop);
    ~TZereda44102RC() override;

    TZereda44102RCEprom& Eprom() { return static_cast<TZereda44102RCEprom&>(*eprom_); }
    // Reads only what the configuration uses: the header and base descriptors, the adapter
    // descriptors, the sender area and the program code; the rest of the image stays zeros.
    bool ReadConfiguration() override;

    std::int32_t WorkMode() const { return 0; }
    // The archive the archive commands address: the configuration's current base.
    std::uint8_t CurrentBase() const;
    const TZeredaBase& Base() const;

    zereda::Model model() const override { return zereda::Model::Zereda44102RC; }
    int ModelConstant() const override { return 19; }

    TTransitCmdResult TransitCmd(std::uint8_t Channel, std::uint32_t OutSpeed,
                                 std::uint32_t InSpeed, std::uint8_t Interface, std::uint8_t Format,
                                 std::uint32_t TimeOutMs, std::uint8_t Marker, std::uint8_t Length,
                                 const Bytes& Data);

    std::unique_ptr<TZeredaRecord> DecodeRecord(std::string_view HexText) override;
    bool ArchiveInfo(int Index, TArchiveInfo& Info) override;
    // What the device reports of an archive kept apart (a base of kind 4).
    bool ReadBaseInfo(int Index, TArchiveInfo& Info);

  protected:
    std::uint32_t recordLength() const override {
        return static_cast<std::uint32_t>(std::max(Base().RecordLength, 0));
    }
    std::optional<Bytes> findRecordParameters(TDateTime Time) const override;
    Bytes archiveRequest(std::uint8_t command) const override {
        return Bytes{static_cast<char>(command | zereda::BaseForm),
                     static_cast<char>(CurrentBase())};
    }
};

// The device class of a model.
std::unique_ptr<TZereda> CreateZereda(zereda::Model model, EventLoop& loop);

}  // namespace voz
