#include "VorlenkCore/API/Requests/OneShotBody.h"

#include <cstring>

namespace vorlenk {

OneShotBody::OneShotBody(QByteArray data, QObject* parent) : QIODevice(parent), data_(std::move(data)) {
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const {
    return data_.size() - position_ + QIODevice::bytesAvailable();
}

qint64 OneShotBody::readData(char* data, qint64 maxSize) {
    const qint64 count = qMin(maxSize, qint64(data_.size()) - position_);
    if (count <= 0) {
        return position_ >= data_.size() ? -1 : 0;
    }
    std::memcpy(data, data_.constData() + position_, size_t(count));
    position_ += count;
    return count;
}

} // namespace vorlenk
