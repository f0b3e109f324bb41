#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// A transaction on the history's file, rolled back unless it was committed.
class TTransaction
{
public:
    enum TKind { Read, Write };

    explicit TTransaction(QSqlDatabase& db, TKind kind = Write);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;

    bool Begun() const { return Open; }
    bool Commit();

    // Why it did not begin or commit.
    QSqlError Error;

private:
    QSqlDatabase& Db;
    bool Open = false;
};
