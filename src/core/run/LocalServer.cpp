/*
 * Runs PHP's built-in server as a child in a process group of its own and reports, through one
 * Ready callback, either that its output announced it listens or why it ended. ReadOutput splits
 * the merged output into lines, forwards each, and keeps those written before the start mark as
 * failure text. Ended and Stop both kill the group and reset state, but only Ended calls a pending
 * callback.
 */
#include "core/run/LocalServer.h"

#include "core/run/ProcessGroup.h"

#include <QDir>
#include <QProcess>

namespace {

// What the server writes once it listens: "... Development Server (http://...) started".
const QString kStartedMark = QStringLiteral(") started");

} // namespace

quint16 LocalServerPort(const QString& setting) {
    bool ok = false;
    // Trimmed first, so " 8080 " gives 8080, while "0", "70000" or "abc" give 0.
    const int port = setting.trimmed().toInt(&ok);
    return ok && port > 0 && port <= 65535 ? quint16(port) : 0;
}

QUrl LocalServerUrl(const QString& root, quint16 port, const QString& documentPath) {
    const QString base = QDir::cleanPath(QDir(root).absolutePath());
    const QString document = QDir::cleanPath(QDir(documentPath).absolutePath());
    const QString relative = QDir(base).relativeFilePath(document);
    if (root.isEmpty() || relative.startsWith(QStringLiteral("../")) ||
        relative == QLatin1String("..") || QDir::isAbsolutePath(relative) ||
        relative == QLatin1String("."))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    url.setPath(QLatin1Char('/') + relative);
    return url;
}

TLocalServer::TLocalServer(Output output) : m_output(std::move(output)) {}

TLocalServer::~TLocalServer() {
    Stop();
}

qint64 TLocalServer::ProcessId() const {
    return m_process ? m_process->processId() : 0;
}

void TLocalServer::Start(const TLocalServerSetup& setup, Ready ready) {
    // The same setup while a process exists reuses it; only the pending callback is replaced, so
    // the earlier caller is never called.
    if (m_process && m_setup == setup) {
        if (m_listening)
            ready({});
        else
            m_ready = std::move(ready); // still starting: the newer caller is told
        return;
    }
    Stop();
    m_setup = setup;
    m_ready = std::move(ready);
    m_listening = false;
    m_lines.clear();
    m_partialLine.clear();
    m_process = new QProcess(this);
    m_process->setProgram(setup.Interpreter);
    m_process->setArguments({QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(setup.Port),
                             QStringLiteral("-t"), setup.Root});
    m_process->setWorkingDirectory(setup.Root);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    StartInOwnGroup(*m_process);
    connect(m_process, &QProcess::readyRead, this, &TLocalServer::ReadOutput);
    connect(m_process, &QProcess::finished, this, &TLocalServer::Ended);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Ended();
    });
    m_process->start();
    // errorOccurred can fire inside start(), and Ended then clears m_process, hence the check.
    if (m_process) // not when it failed to start at once
        m_group = m_process->processId();
}

void TLocalServer::Stop() {
    if (!m_process)
        return;
    QProcess* process = std::exchange(m_process, nullptr);
    // Disconnected first, so the finished signal from the kill below cannot run Ended and call the
    // dropped callback.
    process->disconnect(this);
    KillGroup(std::exchange(m_group, 0));
    process->waitForFinished(); // the leader was killed: this reaps it at once
    delete process;
    m_listening = false;
    m_ready = {};
}

void TLocalServer::ReadOutput() {
    // Bytes after the last newline wait in m_partialLine until the rest of their line arrives.
    m_partialLine += m_process->readAll();
    qsizetype end = 0;
    while ((end = m_partialLine.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_partialLine.left(end)).trimmed();
        m_partialLine.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        if (m_output)
            m_output(line);
        if (m_listening)
            continue;
        m_lines << line;
        if (line.endsWith(kStartedMark)) {
            m_listening = true;
            if (Ready ready = std::exchange(m_ready, {}))
                ready({});
        }
    }
}

void TLocalServer::Ended() {
    if (!m_process)
        return;
    ReadOutput();
    // Qt's start error, or what the server printed before it listened.
    const QString why = m_process->error() == QProcess::FailedToStart ? m_process->errorString()
                                                                      : m_lines.join(u'\n');
    QProcess* process = std::exchange(m_process, nullptr);
    KillGroup(std::exchange(m_group, 0));
    // deleteLater, not delete: Ended runs from inside the process's own signal.
    process->deleteLater();
    m_listening = false;
    if (Ready ready = std::exchange(m_ready, {}))
        ready(why.isEmpty() ? QStringLiteral("Сервер завершил работу.") : why);
}
