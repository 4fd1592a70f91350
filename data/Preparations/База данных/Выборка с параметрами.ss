<?php
// Значения передаются отдельно от текста запроса: так SQL-инъекция невозможна.
$statement = $pdo->prepare('SELECT id, title FROM articles WHERE author_id = :author AND published = 1 ORDER BY created_at DESC LIMIT :limit');
$statement->bindValue(':author', $authorId, PDO::PARAM_INT);
$statement->bindValue(':limit', 20, PDO::PARAM_INT);
$statement->execute();

foreach ($statement as $row) {
    echo '<li>' . htmlspecialchars($row['title'], ENT_QUOTES, 'UTF-8') . '</li>';
}
