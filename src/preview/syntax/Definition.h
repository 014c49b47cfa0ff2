// One syntax definition of the repository: its name, section, file-name globs and
// rules. A default-constructed definition is invalid and means plain text.
#pragma once

#include <QExplicitlySharedDataPointer>
#include <QString>
#include <QStringList>

namespace syntax {

class DefinitionData;

class Definition {
public:
  Definition();
  Definition(const Definition& other);
  Definition& operator=(const Definition& other);
  ~Definition();

  bool isValid() const;
  bool isHidden() const;
  QString name() const;
  QString translatedName() const;
  QString section() const;
  QString translatedSection() const;
  QStringList extensions() const;
  int priority() const;

  bool operator==(const Definition& other) const { return d == other.d; }
  bool operator!=(const Definition& other) const { return d != other.d; }

  // Reads a definition file; an unreadable or malformed file gives an invalid one.
  static Definition fromFile(const QString& path);

  const DefinitionData* data() const { return d.data(); }

private:
  explicit Definition(DefinitionData* data);
  QExplicitlySharedDataPointer<DefinitionData> d;
};

}  // namespace syntax
