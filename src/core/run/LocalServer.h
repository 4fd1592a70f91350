#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QProcess;

// What a local web server serves: the folder, on which port of 127.0.0.1, run by which PHP.
struct TLocalServerSetup {
    QString Interpreter;
    QString Root;
    quint16 Port = 0;
    bool operator==(const TLocalServerSetup&) const = default;
};

// The port a setting names, 0 when it names none (not a number from 1 to 65535).
quint16 LocalServerPort(const QString& setting);

// The address of `documentPath` on a server of `root` at `port`; empty when the document lies
// outside the root.
QUrl LocalServerUrl(const QString& root, quint16 port, const QString& documentPath);

// PHP's built-in web server (`php -S 127.0.0.1:<port> -t <root>`), bound to the loopback address
// only, started once and kept running until it is stopped, started with another setup or freed.
// It leads a process group of its own, killed whole when it stops. Every line it writes goes to
// the output sink.
class TLocalServer : public QObject {
    Q_OBJECT
public:
    using Output = std::function<void(const QString& line)>;
    // Called from the event loop: empty once the server listens, otherwise why it did not start.
    using Ready = std::function<void(const QString& failure)>;

    explicit TLocalServer(Output output);
    ~TLocalServer() override;

    // Calls `ready` when a server of `setup` listens: at once when one already runs, otherwise
    // once it has started (a server of another setup is stopped first).
    void Start(const TLocalServerSetup& setup, Ready ready);
    void Stop();

    bool Listening() const { return m_process != nullptr && m_listening; }
    // The server's process id, 0 when none runs.
    qint64 ProcessId() const;

private:
    void ReadOutput();
    void Ended();

    Output m_output;
    QProcess* m_process = nullptr;
    qint64 m_group = 0;
    TLocalServerSetup m_setup;
    bool m_listening = false;
    Ready m_ready;
    QByteArray m_partialLine;
    QStringList m_lines; // what it wrote before it listened
};
