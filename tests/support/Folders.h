// Folders as the file-dialog tests need them: a working folder of the test's own, and whether two
// names name one folder.
#pragma once
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace testing_support {

// The test's own working folder, given back at its end.
class InFolder {
public:
    explicit InFolder(const std::string& folder) : old_(QDir::currentPath()) {
        QDir::setCurrent(QString::fromStdString(folder));
    }
    ~InFolder() { QDir::setCurrent(old_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    QString old_;
};

// Whether `a` and `b` name one folder that is there, whatever way each is written.
inline bool SameFolder(const std::string& a, const std::string& b) {
    const QString real = QFileInfo(QString::fromStdString(a)).canonicalFilePath();
    return !real.isEmpty() && real == QFileInfo(QString::fromStdString(b)).canonicalFilePath();
}

}  // namespace testing_support
