#ifndef PROGRAMRUN_H
#define PROGRAMRUN_H

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>

// What a program run left behind. status stays -1 when the program did not
// end by itself in time or crashed.
struct ProgramRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs program to its end, at most two minutes (a PDF under the sanitizers
// takes a while), with its outputs kept apart.
ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// Runs the palvenor-report command-line tool as a user runs it.
ProgramRun runReport(const QStringList &arguments,
                     const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

#endif // PROGRAMRUN_H
