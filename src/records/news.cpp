/*
 * Invokes the record-table macro for both record types of the header.
 */
#include "records/news.h"

namespace ostrel {

OSTREL_RECORD_TABLE(MailSocial)
OSTREL_RECORD_TABLE(Media)

}  // namespace ostrel
