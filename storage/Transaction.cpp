#include "Transaction.h"

#include "HistorySchema.h"

TTransaction::TTransaction(QSqlDatabase& db, TKind kind) : Db(db)
{
    // IMMEDIATE takes the write lock at once, so that a second copy of the
    // game waits for it under the busy timeout instead of failing.
    Error = HistorySchema::Run(Db, kind == Write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    Open = !Error.isValid();
}

TTransaction::~TTransaction()
{
    if (Open)
        HistorySchema::Run(Db, QStringLiteral("ROLLBACK"));
}

bool TTransaction::Commit()
{
    Error = HistorySchema::Run(Db, QStringLiteral("COMMIT"));
    Open = Error.isValid();
    return !Open;
}
