// ZNumber: a double as a framework object (menu IDs in bags, streamed values).
#pragma once
#include "ZThing.h"

class ZNumber : public ZThing {
  public:
    ZNumber() : value(0.0) {}
    explicit ZNumber(double v) : value(v) {}
    ZNumber(const ZNumber& other) : ZThing(), value(other.value) {}
    ZNumber& operator=(const ZNumber& other) {
        value = other.value;
        return *this;
    }

    double getValue() const { return value; }
    void setValue(double v) { value = v; }

    // Object stream: class info, then the value as an 8-byte big-endian double.
    ZClass* getClass() override;
    void read(ZFile& file) override;
    void write(ZFile& file) override;

  private:
    double value;
};
