#pragma once

#include <cstdint>
#include <string>

namespace voz {

class TAdaptersEprom;

struct TAdapterAttributes {
    std::string Caption = "Неизвестный адаптер";
    // The type code the adapter's class is registered under; set by whoever creates it.
    std::uint8_t Code = 0;
};

// The identity of a polled device: its caption, type code and serial channel.
class TCustomAdapter {
  public:
    explicit TCustomAdapter(TAdaptersEprom* AOwner) : Owner(AOwner) {}
    virtual ~TCustomAdapter() = default;
    TCustomAdapter(const TCustomAdapter&) = delete;
    TCustomAdapter& operator=(const TCustomAdapter&) = delete;

    // Copies the fields of every level Source shares with this adapter.
    virtual void Assign(const TCustomAdapter& Source) {
        Channel = Source.Channel;
        Attributes = Source.Attributes;
    }

    std::uint8_t Channel = 0;
    // The configuration memory that holds the adapter; may be none.
    TAdaptersEprom* Owner;
    TAdapterAttributes Attributes;
};

}  // namespace voz
