// Folders as the file-dialog tests need them: a working folder and a home folder of the test's own,
// and whether two names name one folder.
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

// The home folder ("~") the test's own, given back at its end.
class HomeFolder {
public:
    explicit HomeFolder(const std::string& folder) : old_(qgetenv("HOME")), had_(qEnvironmentVariableIsSet("HOME")) {
        qputenv("HOME", QByteArray::fromStdString(folder));
    }
    ~HomeFolder() {
        if (had_)
            qputenv("HOME", old_);
        else
            qunsetenv("HOME");
    }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    QByteArray old_;
    bool had_;
};

// Whether `a` and `b` name one folder that is there, whatever way each is written.
inline bool SameFolder(const std::string& a, const std::string& b) {
    const QString real = QFileInfo(QString::fromStdString(a)).canonicalFilePath();
    return !real.isEmpty() && real == QFileInfo(QString::fromStdString(b)).canonicalFilePath();
}

}  // namespace testing_support
