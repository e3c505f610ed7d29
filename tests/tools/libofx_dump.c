/* Prints the transactions libofx reads from an OFX file, one tab-separated
   line each: "transaction <account type> <yyyymmdd> <amount> <check number> <name or memo>",
   the account type INVESTMENT for an investment account's.  Dates as UTC
   (run with TZ=UTC). */
#include <libofx/libofx.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

static void Clean(char* text) {
    for (; *text; ++text)
        if (*text == '\t' || *text == '\r' || *text == '\n') *text = ' ';
}

static int Transaction(const struct OfxTransactionData data, void* unused) {
    (void)unused;
    char date[16] = "";
    if (data.date_posted_valid) {
        time_t posted = data.date_posted;
        strftime(date, sizeof date, "%Y%m%d", gmtime(&posted));
    }
    char number[sizeof data.check_number + 1] = "", text[sizeof data.name + sizeof data.memo + 1] = "";
    if (data.check_number_valid)
        snprintf(number, sizeof number, "%.*s", (int)sizeof data.check_number, data.check_number);
    if (data.name_valid && data.name[0]) snprintf(text, sizeof text, "%.*s", (int)sizeof data.name, data.name);
    else if (data.memo_valid) snprintf(text, sizeof text, "%.*s", (int)sizeof data.memo, data.memo);
    Clean(number);
    Clean(text);
    const int investment = data.account_ptr && data.account_ptr->account_type_valid &&
                           data.account_ptr->account_type == OFX_INVESTMENT;
    printf("transaction\t%s\t%s\t%.6f\t%s\t%s\n",
           investment || data.invtransactiontype_valid ? "INVESTMENT" : "BANK", date,
           data.amount_valid ? data.amount : 0.0, number, text);
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: libofx_dump FILE\n");
        return 2;
    }
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, Transaction, NULL);
    const int result = libofx_proc_file(context, argv[1], AUTODETECT);
    libofx_free_context(context);
    return result == 0 ? 0 : 1;
}
